/*
 * Turns one SVG file into pieces of pixels with their boxes, pivots and parents. The text is read
 * twice over: GLib's markup parser collects the attributes of the root and its named groups, and
 * librsvg renders those groups through cairo. Each piece is first drawn over its box or a generous
 * estimate, then trimmed to its ink, and only then are a missing box and pivot derived. Boxes stay
 * in the file's own units throughout, while pixels follow the piece's density. Whatever is
 * malformed ends in an exception, and parents are checked once all pieces exist.
 */
#include "svg_sheet.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <utility>

namespace atlas {
namespace {

using Attributes = std::map<std::string, std::string>;

constexpr double usualDensity = 1.5;
/// How far a blur or a glow may reach past the geometry of a piece that has no box.
constexpr double inkMargin = 60;

// Ties a C library's object to the function that frees it, so that it is released on a throw as
// well.
template <class T, class Free>
auto own(T* pointer, Free free) {
  return std::unique_ptr<T, Free>(pointer, free);
}

// Takes over the error and frees it. The exception copies the message before the owner goes at the
// end of the statement.
void check(GError* error) {
  if (error) throw std::runtime_error(own(error, g_error_free)->message);
}

/// The attributes of the root, and of each group with an id directly under it.
struct Outline {
  explicit Outline(const std::string& svg) {
    GMarkupParser parser{};
    // A C callback can't capture, so the outline comes in through the user data, `self`.
    parser.start_element = [](GMarkupParseContext* context, const gchar* name, const gchar** keys,
                              const gchar** values, gpointer self, GError**) {
      // The stack already holds the element that is being opened, so the root has depth 1 and its
      // children 2.
      const guint depth =
          g_slist_length(const_cast<GSList*>(g_markup_parse_context_get_element_stack(context)));
      if (depth > 2) return;
      Attributes attributes;
      // The parser's strings last only for the callback; the map keeps copies.
      for (; *keys; ++keys, ++values) attributes[*keys] = *values;
      auto& outline = *static_cast<Outline*>(self);
      if (depth == 1) outline.root = attributes;
      if (depth == 2 && std::string_view(name) == "g" && attributes.contains("id"))
        outline.groups.push_back(attributes);
    };
    const auto context =
        own(g_markup_parse_context_new(&parser, {}, this, nullptr), g_markup_parse_context_free);
    GError* error = nullptr;
    g_markup_parse_context_parse(context.get(), svg.data(), static_cast<gssize>(svg.size()), &error);
    check(error);
  }

  Attributes root;
  std::vector<Attributes> groups;
};

// Commas count as spaces, and reading stops at the first thing that is no number: "4,5)" gives 4
// and 5.
std::vector<double> numbersIn(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<double> found;
  for (double number = 0; stream >> number;) found.push_back(number);
  return found;
}

// An absent attribute gives nothing and leaves the default to the caller, but one with the wrong
// count of numbers is an error.
template <std::size_t count>
std::optional<std::array<double, count>> numbers(const Attributes& attributes, const std::string& key) {
  if (!attributes.contains(key)) return std::nullopt;
  const std::vector<double> found = numbersIn(attributes.at(key));
  if (found.size() != count) throw std::runtime_error(key + " needs " + std::to_string(count) + " numbers");
  std::array<double, count> result{};
  std::ranges::copy(found, result.begin());
  return result;
}

std::array<double, 2> translation(const Attributes& attributes) {
  if (!attributes.contains("transform")) return {};
  const std::string& transform = attributes.at("transform");
  constexpr std::string_view start = "translate(";
  // The first closing bracket must be the last character, which turns away "translate(4 5)
  // scale(2)". Without a bracket, npos + 1 wraps to 0 and fails the test too.
  if (!transform.starts_with(start) || transform.find(')') + 1 != transform.size()) {
    throw std::runtime_error("a piece's only transform is translate(x y)");
  }
  std::vector<double> offset = numbersIn(transform.substr(start.size()));
  // SVG lets y be left out: "translate(7)" becomes 7, 0.
  offset.resize(2);
  return {offset[0], offset[1]};
}

/// An SVG file, drawn in its own coordinates.
class Drawing {
 public:
  // The viewport is the view box itself, so a unit of the file is a unit of the drawing and no box
  // needs converting. The space before `filter` in the pattern spares attributes whose names
  // merely end in it.
  Drawing(const std::string& svg, Box view)
      : handle_(parse(svg)),
        unfiltered_(parse(std::regex_replace(svg, std::regex(R"(\sfilter="[^"]*")"), ""))),
        viewport_{view.x, view.y, view.width, view.height} {}

  /// Generous bounds of what a piece draws; empty for a bone.
  Box reach(const std::string& id) const {
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(unfiltered_.get(), ("#" + id).c_str(), &viewport_, &ink, nullptr,
                                       &error);
    check(error);
    // Only a piece without extent both ways is a bone; a level line has no height but still draws.
    if (ink.width <= 0 && ink.height <= 0) return {};
    return {std::floor(ink.x) - inkMargin, std::floor(ink.y) - inkMargin,
            std::ceil(ink.width) + 2 * inkMargin, std::ceil(ink.height) + 2 * inkMargin};
  }

  // Draws one layer, or the whole file for an empty id, with the top left of `area` at the first
  // texel.
  Pixels draw(const std::string& id, Box area, double density) const {
    Pixels pixels{static_cast<int>(std::ceil(area.width * density)),
                  static_cast<int>(std::ceil(area.height * density))};
    pixels.data.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    // Cairo paints straight into the vector, which must not be resized while the surface lives.
    const auto surface = own(cairo_image_surface_create_for_data(
                                 reinterpret_cast<unsigned char*>(pixels.data.data()), CAIRO_FORMAT_ARGB32,
                                 pixels.width, pixels.height, pixels.width * 4),
                             cairo_surface_destroy);
    const auto cairo = own(cairo_create(surface.get()), cairo_destroy);
    // The scale comes from the rounded size, not from the density: 10.5 units at 1.5 need 15.75
    // texels, get 16 and are stretched to fill them. This keeps units per texel exactly
    // `area.width / pixels.width`, on which `trim` relies.
    cairo_scale(cairo.get(), pixels.width / area.width, pixels.height / area.height);
    cairo_translate(cairo.get(), -area.x, -area.y);
    GError* error = nullptr;
    rsvg_handle_render_layer(handle_.get(), cairo.get(), id.empty() ? nullptr : ("#" + id).c_str(),
                             &viewport_, &error);
    check(error);
    // Cairo may hold back drawing until the flush, so the texels are read only after it.
    cairo_surface_flush(surface.get());
    // Cairo keeps blue in the lowest byte.
    for (std::uint32_t& p : pixels.data) p = (p & 0xff00ff00) | (p >> 16 & 0xff) | (p & 0xff) << 16;
    return pixels;
  }

 private:
  using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

  static Handle parse(const std::string& svg) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    check(error);
    return handle;
  }

  Handle handle_;
  Handle unfiltered_;  ///< For measuring: librsvg finds no bounds for what stands under a filter.
  RsvgRectangle viewport_;
};

/// Cuts off the clear margins but for one texel, into which the edges fade.
void trim(Piece& piece) {
  // Leaves the piece without pixels, which is how a wholly clear one stays; the baker makes no
  // sprite of it.
  const Pixels whole = std::exchange(piece.pixels, {});
  int left = whole.width, right = -1, top = whole.height, bottom = -1;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      if (whole.at(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      // Rows come in rising order, so the latest inked one is the lowest.
      top = std::min(top, y), bottom = y;
    }
  }
  if (right < 0) return;
  // Ink in columns 10 to 19 keeps 9 to 20, twelve texels, unless the page's edge is nearer.
  left = std::max(left - 1, 0), right = std::min(right + 1, whole.width - 1);
  top = std::max(top - 1, 0), bottom = std::min(bottom + 1, whole.height - 1);
  piece.pixels = {right - left + 1, bottom - top + 1};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) piece.pixels.data.push_back(whole.at(x, y));
  }
  // Moves the ink box along with the cut: with 60 units over 90 texels, cutting 9 from the left
  // shifts it by 6 units.
  const double unitX = piece.ink.width / whole.width, unitY = piece.ink.height / whole.height;
  piece.ink = {piece.ink.x + left * unitX, piece.ink.y + top * unitY, piece.pixels.width * unitX,
               piece.pixels.height * unitY};
}

// The order matters: the ink is settled by drawing and trimming, a missing box is taken from it,
// and a missing pivot from the box.
Piece drawPiece(const Drawing& drawing, const Attributes& attributes, double density) {
  const auto text = [&](const char* key) { return attributes.contains(key) ? attributes.at(key) : ""; };
  Piece piece{text("id"), text("data-parent"), text("data-hidden") == "true",
              text("data-additive") == "true"};
  piece.density = numbers<1>(attributes, "data-density").value_or(std::array{density})[0];
  piece.slice = numbers<4>(attributes, "data-slice").value_or(piece.slice);
  const auto [shiftX, shiftY] = translation(attributes);
  const auto box = numbers<4>(attributes, "data-box");
  // `data-box` is written before the group's translation, so the shift is added; `reach` measures
  // the group where it already stands.
  piece.box = piece.ink =
      box ? Box{(*box)[0] + shiftX, (*box)[1] + shiftY, (*box)[2], (*box)[3]} : drawing.reach(piece.id);
  if (piece.ink.width > 0) {
    piece.pixels = drawing.draw(piece.id, piece.ink, piece.density);
    trim(piece);
  }
  // Without a box of its own, the piece takes the trimmed ink, so the wide margin of `reach`
  // doesn't move its centre.
  if (!box) piece.box = piece.ink;
  const auto pivot = numbers<2>(attributes, "data-pivot");
  // A box of 0 0 100 40 moved by 20 5 has its default pivot at 70, 25.
  piece.pivot = pivot ? std::array{(*pivot)[0] + shiftX, (*pivot)[1] + shiftY}
                      : std::array{piece.box.x + piece.box.width / 2, piece.box.y + piece.box.height / 2};
  return piece;
}

// Every id must be unique and every chain of parents must end at a piece that has none.
void checkParents(const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) {
    if (std::ranges::count(pieces, piece.id, &Piece::id) > 1)
      throw std::runtime_error("two pieces are " + piece.id);
    const Piece* above = &piece;
    for (std::size_t steps = 0; !above->parent.empty(); ++steps) {
      const auto parent = std::ranges::find(pieces, above->parent, &Piece::id);
      // A sound chain has fewer links than there are pieces, so a longer walk means that it runs
      // in a ring.
      if (parent == pieces.end() || steps > pieces.size())
        throw std::runtime_error(piece.id + " hangs on no root");
      above = &*parent;
    }
  }
}

}  // namespace

std::vector<Piece> drawPieces(const std::filesystem::path& file) {
  std::ostringstream svg;
  svg << std::ifstream(file).rdbuf();
  Outline outline(svg.str());
  const auto view = numbers<4>(outline.root, "viewBox");
  if (!view) throw std::runtime_error("the root needs a viewBox");
  const Drawing drawing(svg.str(), {(*view)[0], (*view)[1], (*view)[2], (*view)[3]});
  const double density = numbers<1>(outline.root, "data-density").value_or(std::array{usualDensity})[0];

  // Without named groups the file is one piece. Its id is dropped so that the whole file is drawn,
  // and the view box serves as its box, so nothing is measured.
  if (outline.groups.empty()) {
    outline.root.erase("id");
    outline.root["data-box"] = outline.root.at("viewBox");
    return {drawPiece(drawing, outline.root, density)};
  }
  std::vector<Piece> pieces;
  pieces.reserve(outline.groups.size());
  // Pieces keep the order of the groups in the file. Art outside these groups belongs to no piece
  // and is not drawn.
  for (const Attributes& group : outline.groups) pieces.push_back(drawPiece(drawing, group, density));
  checkParents(pieces);
  return pieces;
}

}  // namespace atlas
