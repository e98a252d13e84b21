#include "app/App.h"

#include <CLI/CLI.hpp>

namespace app {

int Main(int argc, char** argv) {
  CLI::App cli{"Inkcart: draw a cart, win the fight"};
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return 0;
}

}  // namespace app
