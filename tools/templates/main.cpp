// compact-template FILE...: rewrites each cart template in its compact form (a piece a line, chains
// for straight runs), once the rewritten text has read back as the same template. A file that cannot
// be read, or whose compact form would differ, is named on the error stream and left as it is.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "battle/carts/CompactTemplate.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Through a file beside it, so that a failed write leaves the template whole.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot be written");
  }
  std::filesystem::rename(part, path);
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: compact-template TEMPLATE.json...\n";
    return 2;
  }
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    try {
      const std::string before = ReadFile(path);
      const std::string after = battle::carts::CompactTemplate(engine::json::Parse(before), path.string());
      if (after == before) {
        std::cout << path.string() << ": already compact\n";
        continue;
      }
      WriteFile(path, after);
      std::cout << fmt::format("{}: {} lines, {} before; the same cart\n", path.string(), Lines(after),
                               Lines(before));
    } catch (const std::exception& e) {
      std::cerr << path.string() << ": " << e.what() << "\n";
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
