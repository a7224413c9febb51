/*
 * Runs a menu's touches from press to release. The menu is the target of its own touch listener: a
 * start picks an item and remembers the touch's id, moves shift the selection between items, and
 * the end clears that state before it activates the item. Moves and ends with another id are
 * ignored, so one touch at a time drives a menu.
 */
#include "engine/menu.h"

#include "engine/director.h"
#include "engine/scrollview.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback cb) {
  return create(normal, selected, "", std::move(cb));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
  MenuItemImage* m = makeAuto<MenuItemImage>();
  m->normal_ = normal.empty() ? Picture() : loadPicture(normal);
  m->selectedPic_ = selected.empty() ? Picture() : loadPicture(selected);
  m->disabled_ = disabled.empty() ? Picture() : loadPicture(disabled);
  m->setContentSize(m->normal_.size);
  m->callback_ = std::move(cb);
  return m;
}

MenuItemImage::MenuItemImage() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void MenuItemImage::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove this item or replace its callback, so both the item and a copy of the
  // function are held until the call returns.
  RefPtr<MenuItemImage> keep(this);
  CallbackScope scope(this);
  Callback cb = callback_;
  cb(this);
}

std::string MenuItemImage::pictureName() const {
  // Disabled outranks selected, and a state without a picture falls through to the next.
  if (!enabled_ && !disabled_.file().empty()) return disabled_.file();
  if (selected_ && !selectedPic_.file().empty()) return selectedPic_.file();
  return normal_.file();
}

bool MenuItemImage::hitTest(Vec2 world) const {
  Size s = contentSize();
  return Rect(0, 0, s.width, s.height).contains(convertToNodeSpace(world)) &&
         insideScrollClipping(this, world);
}

Menu* Menu::create() { return makeAuto<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
  Menu* m = create();
  for (MenuItemImage* i : items) m->addItem(i);
  return m;
}

Menu::Menu() {
  setContentSize(Size(kDesignWidth, kDesignHeight));
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setIgnoreAnchorPointForPosition(true);
  setPosition(kDesignWidth / 2, kDesignHeight / 2);
  TouchListener* l = Input::get().addTouchListener(this);
  l->swallow = true;
  l->setTarget(this);
}

void Menu::setEnabled(bool on) {
  enabled_ = on;
  // `touchId_` stays set, so the running touch is still recognised when it ends, now with no item
  // to activate.
  if (!on && selected_) {
    selected_->setSelected(false);
    selected_.reset();
  }
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
  const auto& kids = children();
  // Backwards, so the item drawn last wins where items overlap. The menu's own rectangle is not
  // tested, so items outside it can be hit.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItemImage*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
  }
  return nullptr;
}

bool Menu::touchBegan(Touch* t) {
  // A new touch replaces one whose end never came (input was off).
  touchId_ = -1;
  if (selected_) selected_->setSelected(false);
  selected_.reset();
  if (!enabled_ || !isVisibleInTree()) return false;
  MenuItemImage* item = itemAt(t->location);
  if (!item) return false;
  touchId_ = t->id;
  selected_ = item;
  item->setSelected(true);
  return true;
}

void Menu::touchMoved(Touch* t) {
  if (t->id != touchId_ || !enabled_) return;
  MenuItemImage* item = itemAt(t->location);
  if (item == selected_.get()) return;
  if (selected_) selected_->setSelected(false);
  // May become null when the touch slides off; the id is kept, so sliding back onto an item
  // selects it again.
  selected_ = item;
  if (item) item->setSelected(true);
}

void Menu::onEnded(Touch* t, bool cancelled) {
  if (t->id != touchId_) return;
  touchId_ = -1;
  RefPtr<MenuItemImage> item = selected_;
  selected_.reset();
  if (!item) return;
  item->setSelected(false);
  // The item may have been taken out of the menu during the touch; the reference keeps it alive,
  // and the parent check stops it from firing. Activation comes last, since the callback may end
  // the menu itself.
  if (!cancelled && enabled_ && item->parent() == this && item->hitTest(t->location)) item->activate();
}

}  // namespace eng
