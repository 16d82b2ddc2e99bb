#include "CameraMachine/Engine/DeclarationFault.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace machine {

void declarationFault(std::string_view message)
{
  std::string line = "Machine declaration fault: ";
  line.append(message);
  line.push_back('\n');
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  std::abort();
}

} // namespace machine
