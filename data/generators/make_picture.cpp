// Draws the picture of the about box, 179 x 141 pixels: an evening-blue
// background with a few sparkles, a large speech bubble holding the name
// "ЛОРМИКА" in a small pixel font, and a smaller answering bubble with three
// dots. Shapes are drawn from distance functions so their edges are smooth.
// Writes a 24-bit bottom-up BMP; the output is the same on every run.
//
// Usage: make_picture FILE

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 179;
constexpr int kHeight = 141;

// Channels run from 0 to 255 but stay fractional until saveBmp rounds them, so stacked translucent
// layers don't pile up rounding errors.
struct Colour {
  double r, g, b;
};

// Linear from a at t = 0 to b at t = 1. t is not limited here, so callers must keep it in that
// range or the colour overshoots.
Colour mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// Goes from 0 at `from` to 1 at `to` with zero slope at both ends, so soft edges show no visible
// band. The two bounds must differ, as their difference is the divisor.
double smoothStep(double from, double to, double x) {
  const double t = clamp01((x - from) / (to - from));
  return t * t * (3.0 - 2.0 * t);
}

struct Point {
  double x, y;
};

Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double length(Point a) { return std::sqrt(dot(a, a)); }

// Signed distances: negative inside the shape, positive outside, in pixels.
double roundedBoxDistance(Point p, Point topLeft, Point bottomRight, double radius) {
  // Symmetry folds the point into one quadrant, where q is measured from the box shrunk by the
  // radius. The positive part of q gives the round corners, the min term the depth inside. For the
  // large bubble's centre, q is (-66, -19), so the result is -19 - 14 = -33, the distance to its
  // top and bottom edges.
  const Point centre{(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2};
  const Point half{(bottomRight.x - topLeft.x) / 2, (bottomRight.y - topLeft.y) / 2};
  const Point q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
  const Point outside{std::max(q.x, 0.0), std::max(q.y, 0.0)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.0) - radius;
}

// Takes the distance to the nearest edge and makes it negative inside. The corners may run either
// way round, but must be distinct: an edge of length zero would divide by zero.
double triangleDistance(Point p, Point a, Point b, Point c) {
  const std::array<Point, 3> corners{a, b, c};
  double nearest = 1e9;
  int turnsLeft = 0;
  for (int i = 0; i < 3; ++i) {
    const Point from = corners[i];
    const Point to = corners[(i + 1) % 3];
    const Point edge = to - from;
    const Point toP = p - from;
    // Clamping keeps the nearest point on the edge itself; past either end the distance is taken
    // to the corner.
    const double along = clamp01(dot(toP, edge) / dot(edge, edge));
    const Point offset{toP.x - edge.x * along, toP.y - edge.y * along};
    nearest = std::min(nearest, length(offset));
    if (edge.x * toP.y - edge.y * toP.x > 0) ++turnsLeft;
  }
  // Inside exactly when the point lies on the same side of all three edges.
  const bool inside = turnsLeft == 0 || turnsLeft == 3;
  return inside ? -nearest : nearest;
}

double circleDistance(Point p, Point centre, double radius) { return length(p - centre) - radius; }

// A speech bubble: a rounded box with a pointed tail.
struct Bubble {
  Point topLeft, bottomRight;
  double radius;
  Point tailA, tailB, tailTip;
  Colour top, bottom, outline;

  // The smaller distance gives the union of box and tail. The tail's base must lie inside the box,
  // as in main (y 70 against a bottom of 78), so that no outline is drawn across the join.
  double distance(Point p) const {
    return std::min(roundedBoxDistance(p, topLeft, bottomRight, radius),
                    triangleDistance(p, tailA, tailB, tailTip));
  }
};

// The letters of the name in a 5 x 7 pixel font, top row first.
using Glyph = std::array<const char*, 7>;
// '#' marks a filled cell. Every row needs five characters, because drawName reads columns 0 to 4
// without a check.
const Glyph kL = {".####", ".#..#", ".#..#", ".#..#", ".#..#", ".#..#", "##..#"};
const Glyph kO = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
const Glyph kR = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
const Glyph kM = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
const Glyph kI = {"#...#", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#"};
const Glyph kK = {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
const Glyph kA = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
// In reading order. The width computed in main uses a literal 7 for the letter count and has to
// change with this array.
const std::array<const Glyph*, 7> kName = {&kL, &kO, &kR, &kM, &kI, &kK, &kA};

constexpr int kGlyphScale = 3;
constexpr int kGlyphGap = 3;

class Canvas {
 public:
  Canvas() : pixels_(std::size_t{kWidth} * kHeight) {}

  // Rows are stored top first, and nothing is checked: x and y must be on the canvas.
  Colour& at(int x, int y) { return pixels_[y * kWidth + x]; }

  // Pixels off the canvas are ignored, so shapes may reach past the border.
  void blend(int x, int y, Colour colour, double alpha) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || alpha <= 0.0) return;
    at(x, y) = mix(at(x, y), colour, clamp01(alpha));
  }

  bool saveBmp(const std::filesystem::path& path) const {
    // BMP rows are padded to a multiple of four bytes: 179 * 3 = 537 becomes 540, which makes
    // 76140 bytes of pixels.
    const int rowBytes = (kWidth * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = rowBytes * kHeight;
    std::vector<std::uint8_t> file;
    // Appends the low `bytes` bytes of the value, lowest first, as BMP fields are little-endian
    // whatever the machine's own order.
    auto put = [&file](std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    };
    file.push_back('B');
    file.push_back('M');
    put(54 + imageBytes, 4);
    put(0, 4);
    put(54, 4);  // offset of the pixels
    put(40, 4);  // information header size
    put(kWidth, 4);
    put(kHeight, 4);  // positive: rows run bottom-up
    put(1, 2);        // planes
    put(24, 2);       // bits per pixel
    put(0, 4);        // no compression
    put(imageBytes, 4);
    put(2835, 4);  // 72 dots per inch, both ways
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    // Clamped before the cast, since a value outside 0 to 255 would wrap to an unrelated shade.
    auto channel = [](double value) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
    };
    for (int y = kHeight - 1; y >= 0; --y) {
      for (int x = 0; x < kWidth; ++x) {
        const Colour& c = pixels_[y * kWidth + x];
        // A 24-bit BMP stores blue first.
        file.push_back(channel(c.b));
        file.push_back(channel(c.g));
        file.push_back(channel(c.r));
      }
      for (int pad = kWidth * 3; pad < rowBytes; ++pad) file.push_back(0);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes the stream, so a write that fails only at that point still shows in the
    // result.
    out.close();
    return static_cast<bool>(out);
  }

 private:
  std::vector<Colour> pixels_;
};

// Distances are measured from the middle of a pixel, which lets the coverage formulas treat an
// edge evenly on both sides.
Point centreOf(int x, int y) { return {x + 0.5, y + 0.5}; }

void drawBackground(Canvas& canvas) {
  const Colour top{34, 56, 120};
  const Colour bottom{92, 158, 204};
  const Colour glow{170, 210, 240};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Overwrites the pixel instead of blending, so the background has to be drawn before
      // anything else.
      canvas.at(x, y) = mix(top, bottom, static_cast<double>(y) / (kHeight - 1));
      // The glow is centred near the top right corner. It adds 35% there and under 2% at 120
      // pixels away.
      const double fromGlow = length(centreOf(x, y) - Point{150, 12}) / 120.0;
      canvas.blend(x, y, glow, 0.35 * std::exp(-fromGlow * fromGlow * 3.0));
    }
  }
  // Soft out-of-focus discs for depth.
  const struct Disc {
    Point centre;
    double radius, alpha;
  } discs[] = {{{22, 18}, 16, 0.10}, {{160, 70}, 22, 0.08}, {{60, 128}, 14, 0.10}, {{8, 104}, 10, 0.08}};
  for (const auto& disc : discs) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const double d = circleDistance(centreOf(x, y), disc.centre, disc.radius);
        // Full strength up to 3 pixels inside the rim, fading to nothing 1 pixel outside it.
        canvas.blend(x, y, glow, disc.alpha * (1.0 - smoothStep(-3.0, 1.0, d)));
      }
    }
  }
}

// A small four-pointed twinkle of light.
void drawSparkle(Canvas& canvas, Point centre, double size) {
  const Colour light{255, 255, 240};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Point d = centreOf(x, y) - centre;
      const double ax = std::abs(d.x) / size;
      const double ay = std::abs(d.y) / size;
      const double core = std::exp(-(ax * ax + ay * ay) * 4.0);
      // Each product is one pair of rays: narrow across its axis, fading slowly along it. At the
      // centre the sum is 1 + 0.8 * 2 = 2.6, hence the cap at 1.
      const double rays =
          std::exp(-ay * ay * 60.0) * std::exp(-ax * 2.5) + std::exp(-ax * ax * 60.0) * std::exp(-ay * 2.5);
      canvas.blend(x, y, light, std::min(1.0, core + 0.8 * rays));
    }
  }
}

void drawBubble(Canvas& canvas, const Bubble& bubble) {
  const Point shadowOffset{2.5, 3.5};
  const Colour shadow{10, 20, 50};
  const double outlineWidth = 1.6;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Point p = centreOf(x, y);
      // Sampling the shape at p minus the offset moves the shadow right and down. It is blended
      // first, so the fill hides it within the bubble.
      canvas.blend(x, y, shadow, 0.35 * (1.0 - smoothStep(-2.0, 3.0, bubble.distance(p - shadowOffset))));
      const double d = bubble.distance(p);
      const double height = bubble.bottomRight.y - bubble.topLeft.y;
      // The tail reaches below the box, where the clamp holds the bottom colour.
      const Colour fill = mix(bubble.top, bubble.bottom, clamp01((p.y - bubble.topLeft.y) / height));
      // The distance serves as pixel coverage: opaque from d = -0.5 inwards, half at the edge,
      // nothing from 0.5 outwards.
      canvas.blend(x, y, fill, clamp01(0.5 - d));
      // The line straddles the edge: solid to 0.3 pixels on either side, half strength at 0.8 and
      // gone at 1.3.
      canvas.blend(x, y, bubble.outline, clamp01(outlineWidth / 2 + 0.5 - std::abs(d)));
    }
  }
}

void drawName(Canvas& canvas, int left, int top) {
  const Colour upper{52, 96, 186};
  const Colour lower{24, 40, 104};
  const int glyphWidth = 5 * kGlyphScale;
  for (std::size_t letter = 0; letter < kName.size(); ++letter) {
    const Glyph& glyph = *kName[letter];
    // Letters advance by 15 + 3 = 18 pixels.
    const int glyphLeft = left + static_cast<int>(letter) * (glyphWidth + kGlyphGap);
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 5; ++column) {
        if (glyph[row][column] != '#') continue;
        for (int dy = 0; dy < kGlyphScale; ++dy) {
          for (int dx = 0; dx < kGlyphScale; ++dx) {
            const int x = glyphLeft + column * kGlyphScale + dx;
            const int y = top + row * kGlyphScale + dy;
            // The shade runs over all 21 pixel rows of a letter, not per cell: t is 0 in the first
            // and 20 / 20 = 1 in the last.
            const double t = static_cast<double>(row * kGlyphScale + dy) / (7 * kGlyphScale - 1);
            canvas.blend(x, y, mix(upper, lower, t), 1.0);
          }
        }
      }
    }
  }
}

void drawDots(Canvas& canvas, Point first, double step, double radius) {
  const Colour dot{70, 96, 160};
  for (int i = 0; i < 3; ++i) {
    const Point centre{first.x + i * step, first.y};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        canvas.blend(x, y, dot, clamp01(0.5 - circleDistance(centreOf(x, y), centre, radius)));
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_picture FILE\n";
    return 2;
  }
  const std::filesystem::path path = argv[1];
  // A bare file name has an empty parent, for which there is no folder to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());

  // Later shapes cover earlier ones, so the order of the calls below is the stacking order.
  Canvas canvas;
  drawBackground(canvas);
  drawSparkle(canvas, {16, 122}, 6);
  drawSparkle(canvas, {76, 112}, 4);
  drawSparkle(canvas, {166, 6}, 5);

  const Bubble speech{{9, 12},         {169, 78},       14,           {30, 70}, {56, 70}, {20, 98},
                      {255, 255, 255}, {226, 236, 250}, {28, 46, 104}};
  drawBubble(canvas, speech);
  // 7 * 15 + 6 * 3 = 123 pixels, so the name starts at x = 28. Its top is 45 - 21 / 2 = 35 in
  // integer division, which centres it on the bubble's middle, y = 45, to within a pixel.
  const int nameWidth = 7 * 5 * kGlyphScale + 6 * kGlyphGap;
  drawName(canvas, (kWidth - nameWidth) / 2, 45 - 7 * kGlyphScale / 2);

  const Bubble answer{{94, 90},        {164, 124},      13,           {134, 118}, {152, 118}, {168, 136},
                      {255, 244, 196}, {250, 222, 150}, {110, 80, 30}};
  drawBubble(canvas, answer);
  // Dots at x = 115, 129 and 143; the middle one sits at the centre of the answering box, (129,
  // 107).
  drawDots(canvas, {115, 107}, 14, 3.6);

  if (!canvas.saveBmp(path)) {
    std::cerr << path.string() << ": cannot write\n";
    return 1;
  }
  return 0;
}
