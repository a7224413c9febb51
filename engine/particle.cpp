#include "engine/particle.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets.h"
#include "engine/platform.h"

namespace eng {

namespace {
const char* const kDurationTimer = "particle.end";  // short: held without the heap
}

bool plistNumber(const std::string& text, const std::string& key, double& out) {
  const std::string tag = "<key>" + key + "</key>";
  size_t at = text.find(tag);
  if (at == std::string::npos) return false;
  at += tag.size();
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  for (const char* kind : {"real", "integer"}) {
    const std::string open = std::string("<") + kind + ">";
    if (text.compare(at, open.size(), open) != 0) continue;
    const char* begin = text.c_str() + at + open.size();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin) return false;
    out = v;
    return true;
  }
  return false;
}

namespace {
// Each file is read once per process, as a resource cache would.
struct ParticleFile {
  bool found = false;
  double duration = -1;  // -1: the file gives none
  uint32_t saidIn = 0;   // the launch whose log last named it missing
};
ParticleFile readParticleFile(const std::string& plist) {
  ParticleFile f;
  std::ifstream in;
  if (assetExists(plist)) in.open(assetPath(plist), std::ios::binary);
  if (in.is_open() && in) {
    f.found = true;
    std::stringstream text;
    text << in.rdbuf();
    double d;
    if (plistNumber(text.str(), "duration", d)) f.duration = d;
  }
  return f;
}
// By name under the current root, in a flat table: a build looks up each
// of its effects.
ParticleFile& particleFile(const std::string& plist) {
  static auto* files = new AssetNameTable<ParticleFile>();  // never destroyed: nodes outlive statics
  NameTable<ParticleFile>& table = files->get();
  NameTable<ParticleFile>::Entry e = table.find(plist);
  if (!e.value) e = table.add(heldName(plist), readParticleFile(plist));
  return *e.value;
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
  ParticleSystem* p = makeAuto<ParticleSystem>();
  p->file_ = plist;
  ParticleFile& f = particleFile(plist);
  p->found_ = f.found;
  p->duration_ = f.duration;
  if (!f.found && firstThisLaunch(f.saidIn)) log("engine", "missing particle file " + plist);
  p->armDuration();
  return p;
}

ParticleSystem::ParticleSystem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void ParticleSystem::stopSystem() {
  active_ = false;
  unschedule(kDurationTimer);
}

void ParticleSystem::resetSystem() {
  active_ = true;
  armDuration();
}

void ParticleSystem::armDuration() {
  unschedule(kDurationTimer);
  if (duration_ < 0) return;
  scheduleOnce([this] { active_ = false; }, duration_, kDurationTimer);
}

}  // namespace eng
