/*
 * Lays text out on demand and draws it from baked glyphs. The setters drop the cached layout, and
 * laidOut rebuilds it when it is next needed or when the box has changed size; measuring and
 * drawing both go through it. Drawing places the layout's top left in the box, then paints shadow,
 * outline, letters and inline sprites in that order, so that each covers the ones before.
 */
#include "engine/ui/text.hpp"

#include "engine/content/type.hpp"
#include "engine/render/glyph_cache.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

REGISTER_COMPONENT(Text);

namespace {

bool exceeds(Vec2 size, Vec2 room) {
  // Keeps rounding in the measured widths from counting as an overflow.
  constexpr float slack = 0.5f;
  return (room.x > 0 && size.x > room.x + slack) || (room.y > 0 && size.y > room.y + slack);
}

}  // namespace

struct Text::Cache {
  TextLayout layout;
  Vec2 room;  ///< The size of the box that it was set in.
};

Text::Text() = default;
// Defined here because the unique_ptr needs the complete Cache to delete it.
Text::~Text() = default;

void read(const Value& value, const Reader& reader, Text::FontName& out) {
  // The style found here is dropped; only the name is kept, and laidOut looks it up again.
  Typography::of(reader.content).style(value);
  out.name = value;
}

void Text::describe(Type<Text>& type) {
  type.extends<Graphic>();
  type.field("text", &Text::text_).field("font", &Text::font_);
  type.field("size", &Text::size_).field("minSize", &Text::minSize_);
  type.field("wrap", &Text::wrap_).field("lineHeight", &Text::lineHeight_);
  type.field("align", &Text::align_).field("valign", &Text::verticalAlign_);
  type.field("outline", &Text::outline_)
      .field("shadow", &Text::shadow_)
      .field("outlineColor", &Text::outlineColor_);
}

void Text::assign(std::string_view text, bool rich) {
  // Setting the same text again keeps the layout, so callers may do it every step.
  if (text == text_ && rich == rich_) return;
  text_ = text;
  rich_ = rich;
  cache_.reset();
}

const Text::Cache& Text::laidOut() const {
  const Vec2 room = object().box().size();
  // Only the box size is compared, so code that changes another field after the first layout has
  // to reset cache_ as assign does.
  if (cache_ && cache_->room == room) return *cache_;
  Content& content = world().content();
  const Typography& typography = Typography::of(content);
  const auto& style = font_.name.isNull() ? typography.defaultStyle() : typography.style(font_.name);
  const std::vector<Letter> letters =
      rich_ ? parseRichText(text_, content.colors()) : parseLiteralText(text_);
  const auto setAt = [&](float size) {
    // The shrink factor carries over to sizes from tags: a text of size 24 tried at 18 has a
    // factor of 0.75, and a tag of size 40 is set at 30.
    return TextLayout::set(letters, {typography, style, size_, size / size_, wrap_ ? room.x : 0, lineHeight_,
                                     static_cast<float>(align_) / 2});
  };
  TextLayout layout = setAt(size_);
  // Goes down one unit at a time to the first size that fits. If none does, the last one tried
  // stays and the text still overflows.
  for (float size = size_ - 1; minSize_ > 0 && size >= minSize_ && exceeds(layout.size, room); --size) {
    layout = setAt(size);
  }
  cache_ = std::make_unique<Cache>(Cache{std::move(layout), room});
  return *cache_;
}

Vec2 Text::textSize() const { return laidOut().layout.size; }

bool Text::overflows() const { return exceeds(textSize(), object().box().size()); }

Rect Text::textBox() const {
  // The enums count from the left and from the top, while y grows upwards, hence the 1 minus. The
  // same share is taken of box and text: right-aligned text 40 wide in a box from 0 to 100 starts
  // at 100 - 40 = 60.
  const Vec2 share{static_cast<float>(align_) / 2, 1 - static_cast<float>(verticalAlign_) / 2};
  const Vec2 corner = object().box().at(share) - textSize() * share;
  return {corner, corner + textSize()};
}

float Text::offsetOf(std::size_t index) const {
  const auto& glyphs = laidOut().layout.glyphs;
  if (glyphs.empty()) return 0;
  return index < glyphs.size() ? glyphs[index].pen.x : glyphs.back().pen.x + glyphs.back().advance;
}

void Text::draw(Painter& painter, Brush brush) const {
  if (text_.empty()) return;
  const Rect box = textBox();
  // The margin of one text size leaves room for ink, outline and shadow that reach past the
  // measured box.
  if (!brush.matrix.project(box.grown(size_)).overlaps(brush.clip)) return;
  brush.matrix = brush.matrix * Matrix::placing({box.min.x, box.max.y}, Vec2{1});
  // A text that its template enlarges gets finer glyphs, in a few steps so that a clip does not fill the
  // cache.
  const float enlarged = length(brush.matrix.y) / brush.textScale;
  // An enlargement of 1.2 keeps the normal glyphs, 1.5 takes them at one and a half times the size
  // and 2 at double.
  brush.textScale *= enlarged > 1.8f ? 2.f : enlarged > 1.3f ? 1.5f : 1.f;

  Brush edge = brush;
  edge.light = brush.light * outlineColor_;
  // The edge fades along with the text's own alpha.
  edge.light.a *= color.a;
  if (shadow_ > 0) drawGlyphs(painter, edge, outline_, {0, -shadow_}, false);
  if (outline_ > 0) drawGlyphs(painter, edge, outline_, {0, 0}, false);
  drawGlyphs(painter, brush, 0, {0, 0}, true);

  // Sprites keep their own colours and take only the alpha of the text's.
  brush.light.a *= color.a;
  for (const TextLayout::Glyph& glyph : laidOut().layout.glyphs) {
    const Rect area = TextLayout::spriteArea(glyph.size);
    if (glyph.sprite) painter.sprite(*glyph.sprite, {glyph.pen + area.min, glyph.pen + area.max}, brush);
  }
}

void Text::drawGlyphs(Painter& painter, const Brush& brush, float outline, Vec2 offset,
                      bool ownColors) const {
  const auto pixels = [&](float size) {
    return std::max(1, static_cast<int>(std::lround(size * brush.textScale)));
  };
  // Zero for turned text, which skips the snapping below.
  const float upright = brush.matrix.x.y == 0 ? brush.matrix.y.y : 0;
  Brush ink = brush;
  for (const TextLayout::Glyph& glyph : laidOut().layout.glyphs) {
    if (!glyph.font) continue;
    const int size = pixels(glyph.size);
    const auto& baked =
        painter.glyphs().glyph(*glyph.font, glyph.character, size, outline > 0 ? pixels(outline) : 0);
    if (baked.area.empty()) continue;
    Vec2 pen = glyph.pen + offset;
    // A baseline on a whole pixel keeps upright text crisp.
    if (upright > 0) pen.y -= std::remainder(brush.matrix.project(pen).y, 1.f) / upright;
    // A colour from a tag replaces the text's colour but is still faded by its alpha. Without
    // ownColors the ink keeps the brush's light, as the edges need.
    if (ownColors)
      ink.light = glyph.color ? brush.light * *glyph.color * Color{1, 1, 1, color.a} : brush.light * color;
    // Brings baked pixels back to text units: size 24 at a textScale of 1.5 is baked at 36 pixels,
    // each 2/3 of a unit.
    const float unit = glyph.size / static_cast<float>(size);
    painter.quad(nullptr, {pen + baked.area.min * unit, pen + baked.area.max * unit}, baked.uv, ink);
  }
}

}  // namespace engine
