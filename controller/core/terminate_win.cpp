// What an uncaught exception does: end the process at once. The C++ library's default handler
// writes the exception's demangled type to standard error, which this windowed program does
// not have, and brings the library's demangler (about 46 KB) into the program to do so.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
