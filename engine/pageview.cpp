/*
 * Lays pages side by side inside the scrolling inner container and turns between them by moving
 * that container. Adding a page stores it, puts it in the container, then redoes the row and the
 * indicator. A finished drag picks a neighbour or the current page and goes through the same
 * scroll path as a direct call. That path updates the current index, which the indicator colours
 * follow.
 */
#include "engine/pageview.h"

#include <cmath>

#include "engine/action.h"

namespace eng {

PageView* PageView::create() { return makeAuto<PageView>(); }

// The indicator is a child of the view itself, not of the inner container, so it stays put while
// pages scroll.
PageView::PageView() : indicator_(Node::create()) {
  setDirection(Direction::Horizontal);
  indicator_->setVisible(false);
  // Above the pages.
  Node::addChild(indicator_, 1);
}

Node* PageView::page(int index) const {
  return index >= 0 && index < pageCount() ? pages_[index].get() : nullptr;
}

void PageView::addPage(Node* page) {
  if (!page) return;
  pages_.push_back(page);
  inner_->addChild(page);
  layoutPages();
  rebuildIndicator();
}

void PageView::onViewResized() { layoutPages(); }

void PageView::layoutPages() {
  Size v = contentSize();
  // With no pages the row still counts as one view wide.
  float w = v.width * (pages_.empty() ? 1 : pages_.size());
  // The inner size is kept to exactly the pages' row.
  Vec2 at = innerContainerPosition();
  setInnerContainerSize(Size(w, v.height));
  setInnerContainerPosition(Vec2(at.x, 0));
  for (size_t i = 0; i < pages_.size(); ++i) {
    Node* p = pages_[i].get();
    Size s = p->contentSize();
    Vec2 a = p->anchorPoint();
    // Adding the anchor offset puts the box's left edge on the slot: view and page 768 wide,
    // anchor 0.5, index 2 gives 1536 + 384 = 1920.
    p->setPosition(v.width * i + a.x * s.width, a.y * s.height);
  }
}

void PageView::scrollToPage(int index, double time) {
  if (pages_.empty()) return;
  if (index < 0) index = 0;
  if (index >= pageCount()) index = pageCount() - 1;
  // Set before the move starts, so the index already names the target while the container is
  // travelling.
  current_ = index;
  refreshIndicator();
  Vec2 to(-contentSize().width * index, 0);
  // Ends an earlier page scroll, which would otherwise keep moving the container against this one.
  inner_->stopActionByTag(kScrollActionTag);
  if (time <= 0) {
    setInnerContainerPosition(to);
    return;
  }
  // The place step lands exactly on the page, whatever the rounding.
  ActionPtr move = seq({moveTo(time, to), place(to)});
  move->setTag(kScrollActionTag);
  inner_->runAction(move);
}

// At width 768 the drag must exceed 192; exactly 192 stays. Stepping past either end is left to
// the clamp in scrollToPage.
void PageView::onDragEnded(Vec2 dragOffset) {
  int to = current_;
  float turn = contentSize().width * kPageTurnFraction;
  if (dragOffset.x < -turn) ++to;
  if (dragOffset.x > turn) --to;
  scrollToPage(to, kPageSnapTime);
}

void PageView::setIndicatorEnabled(bool on) {
  indicatorOn_ = on;
  indicator_->setVisible(on);
}

void PageView::setIndicatorPosition(Vec2 p) { indicator_->setPosition(p); }

void PageView::setIndicatorIndexNodesTexture(const std::string& file) {
  nodePicture_ = file;
  for (Sprite* s : indexNodes_) s->setTexture(file);
}

void PageView::setIndicatorIndexNodesScale(float s) {
  nodeScale_ = s;
  rebuildIndicator();
}

void PageView::setIndicatorSpacing(float d) {
  spacing_ = d;
  rebuildIndicator();
}

void PageView::setIndicatorSelectedIndexColor(Color3 c) {
  selectedColor_ = c;
  refreshIndicator();
}

void PageView::setIndicatorIndexNodesColor(Color3 c) {
  nodeColor_ = c;
  refreshIndicator();
}

void PageView::rebuildIndicator() {
  const int n = pageCount();
  // Nodes are only added, so a picture is loaded once per page.
  while (int(indexNodes_.size()) < n) {
    Sprite* s = nodePicture_.empty() ? Sprite::createEmpty() : Sprite::create(nodePicture_);
    indicator_->addChild(s);
    indexNodes_.push_back(s);
  }
  for (int i = 0; i < n; ++i) {
    indexNodes_[i]->setScale(nodeScale_);
    // Centres the row on the indicator's origin: spacing 30 gives -30, 0, 30 for three nodes and
    // -15, 15 for two.
    indexNodes_[i]->setPosition(spacing_ * (i - (n - 1) / 2.0f), 0);
  }
  refreshIndicator();
}

void PageView::refreshIndicator() {
  for (size_t i = 0; i < indexNodes_.size(); ++i)
    indexNodes_[i]->setColor(int(i) == current_ ? selectedColor_ : nodeColor_);
}

}  // namespace eng
