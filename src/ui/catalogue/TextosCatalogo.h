// How the catalogue writes its numbers, in the picker's table, its drawing
// and the fields it fills: the user's decimal separator, no thousands
// separator.
#pragma once

#include <QString>

// A nominal dimension in mm as the tables write it: up to two decimals, no
// trailing zeros ("4,76", "317").
QString textoMm(double mm);
// The same with exactly `decimals` decimals ("8,0" beside "6,6").
QString textoMmCom(double mm, int decimals);
// The same dimension in cm, every digit kept ("0,47625", "31,7").
QString textoCmDeMm(double mm);
// Two decimals ("67,03").
QString textoDuasCasas(double value);
// Four significant digits, never fewer than the whole units ("634,9",
// "11909", "0,0356").
QString textoQuatroAlgarismos(double value);
