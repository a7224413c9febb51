/*
 * Reads animation lengths and slot names from JSON files and plays named animations on tracks by
 * time alone. SkeletonData::load caches by path and scale; a node holds the shared constant data
 * and asks it for a length when an entry is set or added. update() turns a frame into a scaled
 * step, advanceTrack moves each track through its entries, and completions collects what ended;
 * callbacks run only after all tracks have moved. planNext must run whenever a track gets a new
 * second entry, because advanceTrack relies on that entry's startAt.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "engine/record.h"

namespace eng {

namespace {

using nlohmann::json;

// An empty file counts as read and gives empty text: the failed insertion marks the string stream,
// not `in`. An empty atlas therefore passes, while empty JSON fails later in the parser.
bool readFile(const std::string& path, std::string& out) {
  if (!isRegularFile(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return !in.bad();
}

// The largest keyframe "time" anywhere under `v`. A "time" that is not a
// number makes the file malformed. Walked with a stack of its own, so that
// nesting of any depth costs memory, not the call stack.
bool maxKeyTime(const json& v, double& best) {
  std::vector<const json*> todo{&v};
  while (!todo.empty()) {
    const json* n = todo.back();
    todo.pop_back();
    if (n->is_object()) {
      for (auto it = n->begin(); it != n->end(); ++it) {
        if (it.key() == "time") {
          if (!it.value().is_number()) return false;
          // `best` is only ever raised, so the caller's starting 0 stays when there are no
          // keyframes; times 0.5, 1.2 and 0.8 give 1.2.
          best = std::max(best, it.value().get<double>());
        } else if (it.value().is_structured()) {
          todo.push_back(&it.value());
        }
      }
    } else if (n->is_array()) {
      for (const auto& e : *n)
        if (e.is_structured()) todo.push_back(&e);
    }
  }
  return true;
}

struct Cached {
  SkeletonDataPtr data;
  std::string why;  // of a failed read
  uint32_t saidIn = 0;
};
// SkeletonData::load keeps pointers to these entries in its name table. Inserting into a std::map
// leaves them valid; erasing an entry would not.
std::map<std::string, Cached>& cache() {
  static std::map<std::string, Cached> c;
  return c;
}

uint64_t g_skeletonSerial = 0;

}  // namespace

// ---------------------------------------------------------------- data

SkeletonDataPtr SkeletonData::load(const std::string& name, float scale) {
  // Found by name under the current root in a flat table (a build looks up
  // each of its characters), else by file and scale.
  struct Scaled {
    float scale = 0;
    Cached* cached = nullptr;
  };
  static auto* byName = new AssetNameTable<Scaled>();  // never destroyed: like the cache behind it
  NameTable<Scaled>& table = byName->get();
  NameTable<Scaled>::Entry e = table.find(name);
  // The flat table remembers one scale per name, the first it was given. After a load at scale 1,
  // a load at 0.5 finds the entry, sees the other scale and goes through the file-and-scale key,
  // without replacing the entry.
  Cached* c = e.value && e.value->scale == scale ? e.value->cached : nullptr;
  if (!c) {
    const std::string jsonPath = assetPath(name + ".json");
    RecLine scaled;
    scaled << jsonPath << '@';
    scaled.number(scale);
    const std::string key(scaled.view());
    auto it = cache().find(key);
    if (it == cache().end()) {
      Cached made;
      made.data = read(name, jsonPath, assetPath(name + ".atlas"), scale, made.why);
      it = cache().emplace(key, std::move(made)).first;
    }
    c = &it->second;
    if (!e.value) table.add(heldName(name), Scaled{scale, c});
  }
  if (!c->why.empty() && firstThisLaunch(c->saidIn)) log("skeleton", name + ": " + c->why);
  return c->data;
}

SkeletonDataPtr SkeletonData::loadFiles(const std::string& name, const std::string& jsonPath,
                                        const std::string& atlasPath, float scale) {
  std::string why;
  SkeletonDataPtr d = read(name, jsonPath, atlasPath, scale, why);
  if (!why.empty()) log("skeleton", name + ": " + why);
  return d;
}

// Never returns null. `why` is written only on failure and callers test it for emptiness, so it
// must come in empty.
std::shared_ptr<SkeletonData> SkeletonData::read(const std::string& name, const std::string& jsonPath,
                                                 const std::string& atlasPath, float scale, std::string& why) {
  auto d = std::make_shared<SkeletonData>();
  d->name_ = name;
  d->scale_ = scale;
  // Drops what was read so far, so that a malformed animation does not leave the slots behind. The
  // name stays, since later messages about missing names use it.
  auto fail = [&](const std::string& reason) {
    why = reason;
    d->animations_.clear();
    d->slots_.clear();
    return d;
  };

  std::string text, atlas;
  if (!readFile(jsonPath, text)) return fail("cannot read " + jsonPath);
  // The atlas only matters to drawing; it must still be there.
  if (!readFile(atlasPath, atlas)) return fail("cannot read " + atlasPath);

  // With exceptions off, a syntax error comes back as a discarded value.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("malformed " + jsonPath);

  // A file without "slots" or "animations" is valid and leaves that list empty; only a wrong type
  // fails.
  if (root.contains("slots")) {
    const json& slots = root["slots"];
    if (!slots.is_array()) return fail("malformed slots in " + jsonPath);
    for (const auto& s : slots) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
        return fail("malformed slots in " + jsonPath);
      d->slots_.push_back(s["name"].get<std::string>());
    }
  }
  if (root.contains("animations")) {
    const json& anims = root["animations"];
    if (!anims.is_object()) return fail("malformed animations in " + jsonPath);
    for (auto it = anims.begin(); it != anims.end(); ++it) {
      double len = 0;
      if (!it.value().is_object() || !maxKeyTime(it.value(), len))
        return fail("malformed animation " + it.key() + " in " + jsonPath);
      d->animations_[it.key()] = len;
    }
  }
  return d;
}

// An animation without keyframes also gives 0, so only hasAnimation can tell it from an unknown
// name.
double SkeletonData::duration(const std::string& anim) const {
  auto it = animations_.find(anim);
  return it == animations_.end() ? 0 : it->second;
}

std::vector<std::string> SkeletonData::animationNames() const {
  std::vector<std::string> out;
  for (const auto& a : animations_) out.push_back(a.first);
  return out;
}

bool SkeletonData::hasSlot(const std::string& slot) const {
  return std::find(slots_.begin(), slots_.end(), slot) != slots_.end();
}

// ---------------------------------------------------------------- node

SkeletonNode* SkeletonNode::create(SkeletonDataPtr data) {
  auto* n = new SkeletonNode();
  n->autorelease();
  n->initWithData(std::move(data));
  return n;
}

SkeletonNode::SkeletonNode() {
  RecLine tag;
  tag << "skel" << ++g_skeletonSerial;
  // Four letters and the 20 digits of the largest 64-bit serial fill the 24 bytes exactly. No
  // terminating zero is stored, so readers need tagLength_.
  tagLength_ = static_cast<uint8_t>(std::min(tag.view().size(), sizeof tag_));
  std::memcpy(tag_, tag.view().data(), tagLength_);
}

// Must run before anything is played or coloured, as those calls use data_ unchecked. Null becomes
// empty data, on which every name is simply missing.
bool SkeletonNode::initWithData(SkeletonDataPtr data) {
  data_ = data ? std::move(data) : std::make_shared<SkeletonData>();
  scheduleUpdate();
  return true;
}

std::string SkeletonNode::recordName() const {
  RecLine n;
  appendRecordName(n);
  return std::string(n.view());
}

void SkeletonNode::appendRecordName(RecLine& out) const {
  if (!name().empty()) {
    out << name();
    return;
  }
  out << std::string_view(tag_, tagLength_);
}

void SkeletonNode::record(std::string_view what) {
  RecLine line;
  appendRecordName(line);
  line << ' ' << what;
  Record::get().add(RecKind::Skeleton, line.view());
}

// Once per launch for each skeleton file and name, as a missing picture is:
// a hero's every set-up asks for the same slots.
struct SkeletonMissingNames {
  NameTable<uint32_t> slots, animations;  // the launch that last said each
};

void SkeletonNode::sayMissing(bool slot, const std::string& name) const {
  if (!data_->missing_) {
    static auto* byFile = new NameTable<SkeletonMissingNames*>();  // never destroyed: nodes outlive statics
    NameTable<SkeletonMissingNames*>::Entry e = byFile->find(data_->name());
    if (!e.value) e = byFile->add(heldName(data_->name()), new SkeletonMissingNames());
    // The set is found by file name, so data objects of different scales point to the same one. It
    // lives on the heap, and the pointer kept here does not depend on where the table stores its
    // entries.
    data_->missing_ = *e.value;
  }
  NameTable<uint32_t>& said = slot ? data_->missing_->slots : data_->missing_->animations;
  NameTable<uint32_t>::Entry e = said.find(name);
  if (!e.value) e = said.add(heldName(name), 0);
  if (!firstThisLaunch(*e.value)) return;
  RecLine line;
  appendRecordName(line);
  line << ": no " << (slot ? "slot" : "animation") << ' ' << name << " in " << data_->name();
  log("skeleton", line.view());
}

bool SkeletonNode::noteAnimation(const char* verb, int track, const std::string& name, bool loop,
                                 const double* delay) {
  // The line is recorded before the caller acts on the result, so a refused call shows up too, as
  // in "skel3 set 0 walk loop missing".
  const bool known = data_->hasAnimation(name);
  RecLine line;
  appendRecordName(line);
  line << ' ' << verb << ' ' << track << ' ' << name << (loop ? " loop" : " once");
  if (delay) (line << ' ').number(*delay);
  if (!known) line << " missing";
  Record::get().add(RecKind::Skeleton, line.view());
  if (!known) sayMissing(false, name);
  return known;
}

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop,
                                std::function<void()> onComplete) {
  // An unknown name leaves the track as it was, so the animation already playing goes on.
  if (!noteAnimation("set", track, name, loop, nullptr)) return;
  Track& t = tracks_[track];
  // The entries replaced here, queued ones included, go without a completion.
  t.entries.clear();
  Entry e;
  e.name = name;
  e.loop = loop;
  e.length = data_->duration(name);
  e.onComplete = std::move(onComplete);
  t.entries.push_back(std::move(e));
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop, double delay,
                                std::function<void()> onComplete) {
  if (!noteAnimation("add", track, name, loop, &delay)) return;
  Track& t = tracks_[track];
  Entry e;
  e.name = name;
  e.loop = loop;
  e.length = data_->duration(name);
  // A negative delay counts as 0, so entries cannot be made to overlap.
  e.delay = std::max(0.0, delay);
  e.onComplete = std::move(onComplete);
  // On an empty track the entry plays at once, after its delay.
  if (t.entries.empty()) e.time = -e.delay;
  t.entries.push_back(std::move(e));
  // Only the second entry has a start time. One further back gets its own when advanceTrack moves
  // it up, because the entry before it has not started yet.
  if (t.entries.size() == 2) planNext(t);
}

void SkeletonNode::clearTracks() {
  record("clear");
  tracks_.clear();
}

void SkeletonNode::clearTrack(int track) {
  RecLine what;
  what << "clear " << track;
  record(what.view());
  tracks_.erase(track);
}

void SkeletonNode::setTimeScale(float s) {
  RecLine what;
  what << "timescale ";
  what.number(s);
  record(what.view());
  // At zero or below, update() returns early and the tracks stand still.
  timeScale_ = s;
}

void SkeletonNode::setSlotColor(const std::string& slot, SlotColor c) {
  const bool known = data_->hasSlot(slot);
  RecLine line;
  appendRecordName(line);
  line << " slot " << slot;
  for (float v : {c.r, c.g, c.b, c.a}) {
    line << ' ';
    line.number(v);
  }
  if (!known) line << " missing";
  Record::get().add(RecKind::Skeleton, line.view());
  if (!known) {
    sayMissing(true, slot);
    return;
  }
  slotColors_[slot] = c;
}

SlotColor SkeletonNode::slotColor(const std::string& slot) const {
  auto it = slotColors_.find(slot);
  return it == slotColors_.end() ? SlotColor{} : it->second;
}

// A track with no entries counts as absent, so callers may use entries[0] once the result is not
// null.
const SkeletonNode::Track* SkeletonNode::findTrack(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() || it->second.entries.empty() ? nullptr : &it->second;
}

std::string SkeletonNode::currentAnimation(int track) const {
  const Track* t = findTrack(track);
  return t ? t->entries[0].name : std::string();
}

bool SkeletonNode::currentLoops(int track) const {
  const Track* t = findTrack(track);
  return t && t->entries[0].loop;
}

double SkeletonNode::animationTime(int track) const {
  const Track* t = findTrack(track);
  if (!t) return 0;
  const Entry& e = t->entries[0];
  // Covers an entry still waiting out its delay and keeps a zero length away from fmod. With
  // length 1.5 and time 4, a loop is at 1.0 and a single play at 1.5.
  if (e.time <= 0 || e.length <= 0) return 0;
  if (!e.loop) return std::min(e.time, e.length);
  return std::fmod(e.time, e.length);
}

bool SkeletonNode::isComplete(int track) const {
  const Track* t = findTrack(track);
  // Summed frame times can land just short of the length; the tolerance counts that as the end.
  return t && !t->entries[0].loop && t->entries[0].time >= t->entries[0].length - kTimeEps;
}

std::vector<std::string> SkeletonNode::queuedAnimations(int track) const {
  std::vector<std::string> out;
  if (const Track* t = findTrack(track))
    for (size_t i = 1; i < t->entries.size(); ++i) out.push_back(t->entries[i].name);
  return out;
}

// Fixes when the entry next in line starts, on the time of the current one.
void SkeletonNode::planNext(Track& t) {
  if (t.entries.size() < 2) return;
  const Entry& cur = t.entries[0];
  double end;
  if (cur.loop && cur.length > 0) {
    // With length 2 and time 3.1, one cycle is done and the current one ends at 4; a delay of 0.5
    // gives startAt 4.5. The tolerance makes a time just under 4 count as 4, so the end is then 6.
    const double cycles = std::floor(std::max(cur.time, 0.0) / cur.length + kTimeEps);
    end = (cycles + 1) * cur.length;
  } else {
    // An entry holding its final pose may be long past its length. With length 1 and time 3, the
    // next one starts at 3 plus its delay, not in the past.
    end = std::max(cur.length, cur.time);
  }
  t.entries[1].startAt = end + t.entries[1].delay;
}

void SkeletonNode::completions(int index, Entry& e, double from, double to, std::vector<Completion>& out) {
  // The entry is still waiting out its delay.
  if (to < 0) return;
  if (!e.loop || e.length <= 0) {
    // A loop of zero length is handled here too: it completes once, and the division by length
    // below is never reached with 0.
    if (!e.completedOnce && to >= e.length - kTimeEps) {
      e.completedOnce = true;
      // The name and callback are copied because advanceTrack may erase the entry, and callbacks
      // may change the tracks, before the completion is delivered.
      out.push_back({index, e.name, e.onComplete});
    }
    return;
  }
  // However short the loop, one completion a frame: a loop of a few
  // nanoseconds must not report millions.
  const double before = std::floor(std::max(from, 0.0) / e.length + kTimeEps);
  // With length 0.5, a step from 0.9 to 1.1 goes from 1 finished cycle to 2 and reports one
  // completion. Both ends use the same tolerance, so a cycle counted slightly early is not counted
  // again in the next frame.
  const double after = std::floor(to / e.length + kTimeEps);
  if (after > before) out.push_back({index, e.name, e.onComplete});
}

void SkeletonNode::advanceTrack(int index, Track& t, double dt, std::vector<Completion>& out) {
  double left = dt;
  while (!t.entries.empty()) {
    Entry& cur = t.entries[0];
    const double from = cur.time;
    if (t.entries.size() > 1) {
      const double need = t.entries[1].startAt - from;
      if (left >= need - kTimeEps) {
        // Runs up to startAt, not to the animation's end, since a looping entry keeps cycling
        // through the next one's delay.
        completions(index, cur, from, t.entries[1].startAt, out);
        left = std::max(0.0, left - std::max(need, 0.0));
        t.entries.erase(t.entries.begin());
        // The erase leaves `cur` dangling and gives the track a new second entry, so plan its
        // start and take entries[0] afresh.
        planNext(t);
        continue;
      }
    }
    cur.time = from + left;
    completions(index, cur, from, cur.time, out);
    break;
  }
}

void SkeletonNode::update(float dt) {
  // The director's frame arrives as a float; take the exact frame so long
  // chains of entries stay on frame boundaries.
  double step = std::fabs(dt - kFrame) < 1e-6 ? kFrame : dt;
  step *= timeScale_;
  if (step <= 0) return;
  std::vector<Completion> done;
  for (auto& kv : tracks_) advanceTrack(kv.first, kv.second, step, done);
  if (done.empty()) return;
  // Callbacks may change the tracks or drop the node: run them afterwards.
  RefPtr<SkeletonNode> keep(this);
  CallbackScope scope(this);
  for (auto& c : done) {
    if (c.fn) c.fn();
    // Read anew for each completion, so a listener changed by a callback takes effect at once, and
    // copied, so a listener that replaces itself is not destroyed while it runs.
    auto listener = completeListener_;
    if (listener) listener(c.track, c.name);
  }
}

}  // namespace eng
