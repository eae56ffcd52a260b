// Bending with compression: the compression resistance, the moment
// resistance, and the stress and stability interactions.
#pragma once

#include "Interacao.h"

// Runs the compression resistance (which may ask for the design force and
// warn about a very short member) and Momento_Resistente, then both
// interactions.
ResultadoFlexocompressao Calcula_Flexocompressao(DesignCase& dc, UserDialogs& ui);
