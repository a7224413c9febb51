// The headless player: boots the library, runs it on the virtual clock and
// prints what a device would show and hear.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/director.h"
#include "engine/driver.h"
#include "engine/platform.h"
#include "engine/record.h"

namespace {

void usage() {
  std::fprintf(stderr, "usage: vantrelle-play [--trace] [--seconds S] [--seed N]\n");
}

}  // namespace

int main(int argc, char** argv) {
  bool trace = false;
  double seconds = 5;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--trace") {
      trace = true;
    } else if (a == "--seconds") {
      seconds = std::atof(value());
    } else if (a == "--seed") {
      eng::seedRandom(static_cast<uint32_t>(std::strtoul(value(), nullptr, 10)));
    } else {
      usage();
      return 2;
    }
  }
  eng::Driver drv;
  drv.boot([] {
    eng::Scene* s = eng::Scene::create();
    s->setClassName("Empty");
    eng::Director::get().runWithScene(s);
  });
  drv.advance(seconds);
  if (trace)
    for (auto& e : drv.record().events()) std::printf("%s\n", e.line().c_str());
  return 0;
}
