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

ParticleSystem* ParticleSystem::create(const std::string& plist) {
  ParticleSystem* p = makeAuto<ParticleSystem>();
  p->file_ = plist;
  std::ifstream in;
  if (assetExists(plist)) in.open(assetPath(plist), std::ios::binary);
  if (in.is_open() && in) {
    p->found_ = true;
    std::stringstream text;
    text << in.rdbuf();
    double d;
    if (plistNumber(text.str(), "duration", d)) p->duration_ = d;
  } else {
    log("engine", "missing particle file " + plist);
  }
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
