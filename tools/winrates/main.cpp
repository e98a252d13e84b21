// Measures the win-rate table that matchmaking reads: the playtest bot fights every blueprint against
// every regular and hard enemy in real game sessions without a window, one worker process per core.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/assets/Assets.h"
#include "winrates/Table.h"
#include "winrates/Worker.h"

namespace {

// The parent's view of one child: its process, the read end of its pipe, and the text received
// after the last complete line.
struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;
};

// Redraws one line in place through the carriage return. The product comes before the integer
// division, so 30 of 120 fills 30 * 40 / 120 = 10 cells. A total of zero draws a full bar, and
// done must not exceed total or the padding width turns negative.
void Progress(int done, int total) {
  constexpr int kWidth = 40;
  const int filled = total ? done * kWidth / total : kWidth;
  std::fprintf(stderr, "\r[%s%s] %d/%d fights", std::string(static_cast<size_t>(filled), '#').c_str(),
               std::string(static_cast<size_t>(kWidth - filled), ' ').c_str(), done, total);
}

// "blueprint<TAB>enemy<TAB>result" into the tally; -1 counts for nothing.
bool Take(const std::string& line, winrates::Results& results) {
  std::istringstream in(line);
  std::string blueprint, enemy, result;
  if (!std::getline(in, blueprint, '\t') || !std::getline(in, enemy, '\t') || !std::getline(in, result))
    return false;
  // Creates the entry even for an undecided fight, so a pairing may be present with zero decided
  // fights.
  auto& t = results[{blueprint, enemy}];
  if (result == "-1") {
    t.undecided += 1;
    return true;
  }
  t.fights += 1;
  t.wins += result == "1";
  return true;
}

// Starts one child on its share of the pairings and returns the read end of its pipe, which the
// caller must close. Index separates the children: with a base seed of 1, worker 3 plays with seed
// 4 in its own folder.
Worker Spawn(int index, const std::vector<winrates::Pairing>& mine, const winrates::WorkerDef& base,
             const std::filesystem::path& root) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("winrates: no pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    winrates::WorkerDef def = base;
    def.dataDir = root / ("worker" + std::to_string(index));
    def.seed = base.seed + static_cast<uint64_t>(index);
    def.outFd = fds[1];
    // _Exit keeps the child from returning into the parent's code and from flushing stdio buffers
    // copied by fork.
    std::_Exit(winrates::RunWorker(def, mine));
  }
  // Closed before the next fork, so that no later child inherits this write end; otherwise end of
  // file would not arrive until that child ended too.
  close(fds[1]);
  return {pid, fds[0], {}};
}

// Measures and writes the table; the exit code of the program.
int Run(int argc, char** argv) {
  CLI::App cli{"Measures the win-rate table of matchmaking with the playtest bot"};
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int fights = 8;
  uint64_t seed = 1;
  std::string out = "assets/Data/winrates.tsv";
  cli.add_option("-j,--jobs", jobs, "worker processes (default: all cores)")->check(CLI::PositiveNumber);
  cli.add_option("-n,--fights", fights, "fights per pairing")->check(CLI::PositiveNumber);
  cli.add_option("--seed", seed, "first worker's seed; the others count on from it");
  cli.add_option("-o,--out", out, "the table to write");
  bool bosses = false;
  cli.add_flag("--bosses", bosses,
               "fight each boss on its own level instead and print how often each was beaten; no table");
  std::string only, config = "standard";
  cli.add_option("--only", only, "only the enemies whose template path holds this text");
  cli.add_option("--remote-config", config, "the remote configuration the game runs with");
  // On a bad option or --help this macro returns from Run, before any folder or process exists.
  CLI11_PARSE(cli, argc, argv);
  // Set before the forks so that the workers inherit both. The video driver is forced, while an
  // audio driver already set in the environment is kept.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 0);

  const std::vector<winrates::Pairing> pairings = winrates::AllPairings(bosses, only);
  // The process id keeps the folders of simultaneous runs apart.
  const auto root = std::filesystem::temp_directory_path() / ("winrates-" + std::to_string(getpid()));
  std::filesystem::create_directories(root);
  winrates::WorkerDef base;
  base.fights = fights;
  base.seed = seed;
  base.remoteConfig = config;
  base.bosses = bosses;
  std::vector<Worker> workers;
  for (int w = 0; w < jobs; ++w) {
    std::vector<winrates::Pairing> mine;
    // Deals the pairings out in strides: with 10 pairings and 4 jobs, worker 0 gets 0, 4 and 8,
    // and worker 3 gets 3 and 7. Jobs beyond the number of pairings get none and are not started.
    for (size_t i = static_cast<size_t>(w); i < pairings.size(); i += static_cast<size_t>(jobs))
      mine.push_back(pairings[i]);
    if (!mine.empty()) workers.push_back(Spawn(w, mine, base, root));
  }

  winrates::Results results;
  const int total = static_cast<int>(pairings.size()) * fights;
  int done = 0;
  std::vector<pollfd> polls;
  polls.reserve(workers.size());
  // polls[i] and workers[i] belong together, so neither vector may be reordered from here on.
  for (auto& w : workers) polls.push_back({w.fd, POLLIN, 0});
  Progress(done, total);
  // Runs until every pipe has reached its end, reading as data comes so that no worker stays
  // blocked on a full pipe.
  for (size_t open = workers.size(); open > 0;) {
    poll(polls.data(), polls.size(), -1);
    for (size_t i = 0; i < workers.size(); ++i) {
      // A finished pipe has fd -1, which poll skips. POLLHUP must be accepted too, since a closed
      // pipe with nothing left to read may report it alone.
      if (polls[i].fd < 0 || !(polls[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(polls[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(polls[i].fd);
        polls[i].fd = -1;
        --open;
        continue;
      }
      workers[i].pending.append(buffer, static_cast<size_t>(n));
      // A read may end in the middle of a line or bring several, so complete lines are taken and
      // the rest waits for the next read.
      for (size_t eol; (eol = workers[i].pending.find('\n')) != std::string::npos;) {
        done += Take(workers[i].pending.substr(0, eol), results);
        workers[i].pending.erase(0, eol + 1);
      }
      Progress(done, total);
    }
  }
  int failed = 0;
  // Reaps the children after their pipes have closed. Death by a signal counts as failure just
  // like a nonzero exit code, but results already received are still written out.
  for (auto& w : workers) {
    int status = 0;
    waitpid(w.pid, &status, 0);
    failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::fprintf(stderr, "\n");
  // Comes after the waits, when no worker can still be using its folder.
  std::filesystem::remove_all(root);
  if (bosses)
    std::printf("%s", winrates::EnemySummary(results).c_str());
  else
    std::ofstream(out) << winrates::TableText(results);
  // The totals cover decided fights, whereas results.size() also counts pairings whose fights were
  // all undecided.
  int decided = 0, wins = 0;
  for (const auto& [key, t] : results) {
    decided += t.fights;
    wins += t.wins;
  }
  std::printf("%zu pairings, %d fights decided, %d won%s%s\n", results.size(), decided, wins,
              bosses ? "" : "; table written to ", bosses ? "" : out.c_str());
  return failed ? 1 : 0;
}

}  // namespace

// Exceptions end as a message and exit code 1, the same code Run gives when a worker failed.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {  // a table or an asset that cannot be read or written
    std::cerr << "winrates: " << e.what() << "\n";
    return 1;
  }
}
