// A file name is bytes: it is shown with what is not UTF-8 and the control
// characters escaped, so that any name prints, goes into JSON and keeps a
// report's lines whole.
#pragma once

#include <string>
#include <string_view>

// Valid UTF-8 without control characters comes back as it is; a byte that
// is not part of a valid UTF-8 character becomes \xFF, a newline \n, a tab
// \t, another control character \x01.
std::string nomeLegivel(std::string_view bytes);
