/*
 * Draws the item icons in code as small RGBA bitmaps. Each shape method of IconPainter hands Fill
 * a test for whether a point is inside, and Fill colours the pixels that pass. Paint picks the
 * shapes for an item type, and their order matters because a later shape replaces what lies under
 * it. Finish then adds the outline, so it has to come after the last shape. DrawItemIcon runs
 * these steps for one type, and DrawItemIcons repeats them over the range of types and pairs the
 * bitmaps with their sprite names.
 */
#include "content/ItemIcons.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/glm.hpp>

namespace content {
namespace {

using game::HouseItemType;
using Color = glm::u8vec4;

// The palette is fully opaque, and colours written inline below must be too: the painter reads a
// nonzero alpha as "a shape is here", so a colour with alpha 0 would cut a hole that Finish treats
// as background.
constexpr Color kBlack{20, 20, 24, 255};
constexpr Color kDark{55, 55, 60, 255};
constexpr Color kGrey{130, 130, 135, 255};
constexpr Color kSteel{190, 195, 200, 255};
constexpr Color kWhite{240, 240, 235, 255};
constexpr Color kCream{238, 222, 185, 255};
constexpr Color kGold{220, 170, 50, 255};
constexpr Color kWood{115, 72, 36, 255};
constexpr Color kRed{205, 32, 26, 255};
constexpr Color kGreen{50, 155, 65, 255};
constexpr Color kMoney{90, 160, 82, 255};
constexpr Color kGlow{80, 255, 115, 255};
constexpr Color kBlue{50, 100, 215, 255};
constexpr Color kSky{115, 180, 240, 255};
constexpr Color kYellow{245, 205, 40, 255};
constexpr Color kOrange{242, 128, 30, 255};
constexpr Color kBrown{92, 56, 30, 255};
constexpr Color kPurple{115, 50, 140, 255};
constexpr Color kSkin{230, 180, 140, 255};
// Drawn around the silhouette so light and dark icons both read on any panel.
constexpr Color kOutline{12, 12, 16, 255};

// A 64 x 64 picture drawn with filled shapes; coordinates are pixels from the top-left corner,
// a pixel is covered when its centre is inside the shape.
class IconPainter {
public:
    // Four bytes a pixel, 64 * 64 * 4 = 16384 in all, start at zero, which is both transparent and
    // "no shape here".
    IconPainter() : pixels_(static_cast<std::size_t>(kItemIconSize * kItemIconSize) * 4, 0) {}

    // The right and bottom edges are excluded, so rectangles that share an edge neither overlap
    // nor leave a gap. From y 24 to 25 exactly one row is covered, the one with its centre at
    // 24.5. Swapped corners draw nothing.
    void Rect(float x0, float y0, float x1, float y1, Color c) {
        Fill(c, [&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
    }
    // Comparing squares avoids the root. A whole-number centre lies between pixels, so radius 4
    // gives a disc 8 pixels across.
    void Circle(float cx, float cy, float r, Color c) {
        Fill(c, [&](float x, float y) { return Square(x - cx) + Square(y - cy) <= r * r; });
    }
    // The radius is the outer one and the width grows inwards: radius 9 with width 4 covers
    // distances 5 to 9. A width of at least the radius gives a full disc.
    void Ring(float cx, float cy, float r, float width, Color c) {
        Fill(c, [&](float x, float y) {
            const float d = std::sqrt(Square(x - cx) + Square(y - cy));
            return d <= r && d >= r - width;
        });
    }
    // A stroke of the given width with round ends.
    void Line(float x0, float y0, float x1, float y1, float width, Color c) {
        Fill(c, [&](float x, float y) {
            const glm::vec2 a{x0, y0};
            const glm::vec2 ab = glm::vec2{x1, y1} - a;
            const glm::vec2 ap = glm::vec2{x, y} - a;
            // The position along the stroke of the point nearest the pixel, 0 at the start and 1
            // at the end. Clamping it is what rounds the ends. The lower bound on the divisor
            // avoids dividing by zero, so a stroke of no length becomes a dot.
            const float t =
                std::clamp(glm::dot(ap, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
            // Half the width lies on either side of the axis: width 2 along y = 29 covers rows 28
            // and 29, whose centres are half a pixel away.
            return glm::length(ap - ab * t) <= width * 0.5f;
        });
    }
    // A point is inside when it lies on the same side of all three edges. Accepting both signs
    // lets the corners be given in either direction, and counting zero as inside lets two
    // triangles share an edge without a gap.
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, Color color) {
        Fill(color, [&](float x, float y) {
            const glm::vec2 p{x, y};
            const float d0 = Cross(b - a, p - a);
            const float d1 = Cross(c - b, p - b);
            const float d2 = Cross(a - c, p - c);
            return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
        });
    }

    // Rings the silhouette with a one-pixel outline and hands the pixels over.
    std::vector<std::uint8_t> Finish() {
        // The outline goes into a copy while the tests below keep reading the untouched shapes.
        // Written in place, a fresh outline pixel would count as shape for its neighbours and the
        // outline would spread across the picture.
        std::vector<std::uint8_t> out = pixels_;
        for (int y = 0; y < kItemIconSize; ++y) {
            for (int x = 0; x < kItemIconSize; ++x) {
                // Painted pixels are skipped, so the outline lies outside the shapes and takes
                // nothing from them. It also fills transparent gaps of one or two pixels between
                // shapes, which some icons below use as dark dividing lines.
                if (Alpha(x, y) != 0 || !TouchesShape(x, y)) continue;
                std::uint8_t* p = &out[Index(x, y)];
                p[0] = kOutline.r;
                p[1] = kOutline.g;
                p[2] = kOutline.b;
                p[3] = kOutline.a;
            }
        }
        return out;
    }

private:
    static float Square(float v) { return v * v; }
    // The sign tells on which side of a the vector b points; zero means they are parallel.
    static float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
    // Byte offset of the pixel's red value: (10, 2) gives (2 * 64 + 10) * 4 = 552. There is no
    // range check, so both coordinates must be within 0 to 63.
    static std::size_t Index(int x, int y) {
        return (static_cast<std::size_t>(y) * kItemIconSize + static_cast<std::size_t>(x)) * 4;
    }
    std::uint8_t Alpha(int x, int y) const { return pixels_[Index(x, y) + 3]; }
    // Looks at the diagonal neighbours as well, so the outline stays closed around corners. The
    // pixel itself is tested too, which changes nothing for Finish because it asks about
    // transparent pixels.
    bool TouchesShape(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                // Without this test, x = 64 would read the first pixel of the next row, and a row
                // above or below the picture would read outside the buffer.
                if (nx < 0 || ny < 0 || nx >= kItemIconSize || ny >= kItemIconSize) continue;
                if (Alpha(nx, ny) != 0) return true;
            }
        }
        return false;
    }
    // Tests all the pixels for each shape and overwrites without blending, alpha included. Because
    // the loop stays inside the picture, parts of a shape beyond its border are simply cut off.
    template <class Inside>
    void Fill(Color c, Inside inside) {
        for (int y = 0; y < kItemIconSize; ++y) {
            for (int x = 0; x < kItemIconSize; ++x) {
                if (!inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) continue;
                std::uint8_t* p = &pixels_[Index(x, y)];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
    }

    // Holds the shapes without the outline, which goes into Finish's copy.
    std::vector<std::uint8_t> pixels_;
};

// Paints the canvas over the frame, leaving a border 4 pixels wide. A frame from (6, 12) to (58,
// 50) leaves a canvas from (10, 16) to (54, 46), and the motif drawn afterwards should keep within
// that. A side of 8 pixels or less shows no canvas.
void Framed(IconPainter& p, float x0, float y0, float x1, float y1, Color frame, Color canvas) {
    p.Rect(x0, y0, x1, y1, frame);
    p.Rect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, canvas);
}

// The base is a trapezoid made of two triangles sharing a diagonal, 40 pixels wide at the top and
// 48 at the bottom. Rows 40 and 41 between lid and base stay empty, so Finish fills them with
// outline colour and they read as a hinge.
void LaptopIcon(IconPainter& p, Color body, Color screen) {
    p.Rect(12, 12, 52, 40, body);
    p.Rect(15, 15, 49, 37, screen);
    p.Triangle({8, 52}, {56, 52}, {52, 42}, body);
    p.Triangle({8, 52}, {12, 42}, {52, 42}, body);
    p.Rect(16, 44, 48, 48, kDark);
}

// There is no default case: a value without one leaves the painter blank. Within a case the shapes
// run from back to front, so reordering them changes the picture.
void Paint(IconPainter& p, HouseItemType type) {
    switch (type) {
        case HouseItemType::TV:  // a steel-framed set with a lit screen, to read on a dark face
            p.Rect(6, 12, 58, 44, kSteel);
            p.Rect(9, 15, 55, 41, {60, 95, 150, 255});
            p.Rect(12, 18, 30, 24, kSky);
            p.Rect(28, 44, 36, 50, kGrey);
            p.Rect(18, 50, 46, 54, kSteel);
            break;
        case HouseItemType::LCD:
            p.Rect(8, 12, 56, 42, kSteel);
            p.Rect(10, 14, 54, 40, {40, 80, 130, 255});
            p.Rect(30, 42, 34, 52, kSteel);
            p.Rect(20, 52, 44, 55, kSteel);
            break;
        case HouseItemType::Cash:
            p.Rect(8, 20, 56, 44, kMoney);
            p.Rect(8, 24, 56, 25, {60, 120, 55, 255});
            p.Rect(8, 30, 56, 31, {60, 120, 55, 255});
            // One pixel taller than the notes at top and bottom, so the band appears to wrap
            // around them.
            p.Rect(28, 19, 36, 45, kCream);
            p.Circle(17, 37, 4, {60, 120, 55, 255});
            break;
        case HouseItemType::Painting01:
            Framed(p, 6, 12, 58, 50, kGold, kSky);
            p.Triangle({10, 46}, {26, 28}, {42, 46}, kGreen);
            p.Triangle({30, 46}, {44, 34}, {54, 46}, kGreen);
            p.Circle(46, 22, 4, kYellow);
            break;
        case HouseItemType::Painting02:
            Framed(p, 12, 6, 52, 58, kWood, {40, 26, 20, 255});
            p.Circle(32, 24, 8, kSkin);
            p.Rect(20, 36, 44, 54, kRed);
            break;
        case HouseItemType::Painting03:
            Framed(p, 8, 8, 56, 56, kBlack, kWhite);
            p.Rect(12, 12, 30, 30, kRed);
            p.Rect(36, 20, 52, 52, kBlue);
            p.Rect(12, 40, 30, 52, kYellow);
            break;
        case HouseItemType::Painting04:
            Framed(p, 4, 14, 60, 50, kGold, {240, 140, 75, 255});
            p.Circle(32, 34, 8, kYellow);
            // The sun reaches down to y = 42, and the sea painted over it from y = 36 hides its
            // lower part, so it seems to be setting.
            p.Rect(8, 36, 56, 46, {25, 65, 130, 255});
            break;
        case HouseItemType::Pot:
            p.Rect(12, 24, 52, 52, kSteel);
            p.Rect(10, 20, 54, 25, kGrey);
            p.Circle(32, 17, 3, kBlack);
            p.Rect(4, 28, 12, 33, kBlack);
            p.Rect(52, 28, 60, 33, kBlack);
            break;
        case HouseItemType::SaucePan:
            p.Rect(6, 30, 36, 48, kGrey);
            p.Rect(4, 27, 38, 31, kSteel);
            p.Line(36, 32, 60, 26, 5, kBlack);
            break;
        case HouseItemType::TeaPot:
            p.Circle(30, 36, 16, kBlue);
            p.Line(42, 34, 56, 22, 5, kBlue);
            // Centred on the body's left edge in the body's colour, the ring blends into it on the
            // right and stands out on the left as a handle.
            p.Ring(14, 34, 9, 4, kBlue);
            p.Circle(30, 18, 4, kWhite);
            break;
        case HouseItemType::Radio:
            p.Rect(6, 24, 58, 52, kRed);
            p.Circle(20, 38, 9, kDark);
            p.Rect(36, 30, 52, 36, kCream);
            p.Circle(44, 45, 3, kBlack);
            p.Line(46, 24, 56, 6, 2, kSteel);
            break;
        case HouseItemType::Toaster:
            p.Rect(8, 22, 56, 52, kSteel);
            p.Rect(16, 20, 28, 24, kBlack);
            p.Rect(36, 20, 48, 24, kBlack);
            p.Rect(56, 30, 60, 36, kBlack);
            p.Rect(8, 48, 56, 52, kGrey);
            break;
        case HouseItemType::Candle:
            p.Rect(14, 52, 50, 56, kGold);
            p.Rect(25, 22, 39, 52, kWhite);
            p.Triangle({32, 6}, {27, 18}, {37, 18}, kOrange);
            p.Circle(32, 17, 4, kYellow);
            break;
        case HouseItemType::Lantern:
            p.Ring(32, 10, 6, 2, kDark);
            p.Triangle({32, 12}, {18, 22}, {46, 22}, kDark);
            // The glass fills the full width first; the two posts then cover its outer 2 pixels on
            // either side.
            p.Rect(22, 22, 42, 48, kYellow);
            p.Rect(22, 22, 24, 48, kDark);
            p.Rect(40, 22, 42, 48, kDark);
            p.Rect(18, 48, 46, 54, kDark);
            break;
        case HouseItemType::Sigar:  // a cigar with a wide gold band and a glowing tip
            p.Line(8, 42, 54, 24, 10, kBrown);
            // On the same slope as the cigar but 11 wide against its 10, so the band stands
            // slightly proud.
            p.Line(16, 39, 24, 36, 11, kGold);
            p.Line(50, 26, 57, 23, 10, kOrange);
            break;
        case HouseItemType::Camera:
            p.Rect(8, 20, 56, 50, kBlack);
            p.Rect(14, 15, 26, 20, kDark);
            p.Circle(34, 35, 11, kGrey);
            p.Circle(34, 35, 6, kBlue);
            p.Rect(46, 23, 53, 27, kWhite);
            break;
        case HouseItemType::Modem:
            // The aerials come before the case, which covers their rounded feet.
            p.Line(16, 30, 12, 8, 3, kBlack);
            p.Line(48, 30, 52, 8, 3, kBlack);
            p.Rect(6, 30, 58, 46, kWhite);
            // Four lights, 4 pixels wide and 10 apart, starting at x = 14, 24, 34 and 44.
            for (int i = 0; i < 4; ++i) p.Rect(14.0f + 10 * i, 37, 18.0f + 10 * i, 40, kGlow);
            break;
        case HouseItemType::Printer:
            // The paper runs to y = 26 and the body, painted next, starts at 24, so the sheet
            // seems to stand in a slot.
            p.Rect(18, 8, 46, 26, kWhite);
            p.Rect(6, 24, 58, 50, {205, 205, 210, 255});
            p.Rect(14, 38, 50, 41, kBlack);
            p.Rect(44, 28, 52, 32, kBlue);
            break;
        case HouseItemType::Receiver:
            p.Rect(4, 24, 60, 46, kBlack);
            p.Rect(8, 30, 32, 36, {50, 150, 255, 255});
            p.Circle(46, 35, 7, kSteel);
            p.Rect(6, 46, 10, 49, kDark);
            p.Rect(54, 46, 58, 49, kDark);
            break;
        case HouseItemType::Telephone:
            p.Rect(12, 30, 52, 52, kRed);
            p.Line(10, 22, 54, 22, 9, kRed);
            p.Circle(32, 40, 8, kCream);
            p.Circle(32, 40, 3, kRed);
            break;
        case HouseItemType::SimpleLockPick:  // an orange grip and a bright steel pick
            p.Line(6, 48, 28, 39, 10, kOrange);
            p.Line(28, 39, 54, 28, 4, kSteel);
            p.Line(54, 28, 57, 20, 4, kSteel);
            break;
        case HouseItemType::LockPick:
            p.Line(8, 26, 50, 26, 3, kGold);
            p.Line(50, 26, 54, 20, 3, kGold);
            p.Line(14, 42, 50, 42, 3, kSteel);
            p.Line(14, 42, 14, 54, 3, kSteel);
            break;
        case HouseItemType::MiniElectricLockPick:
            p.Rect(8, 22, 40, 36, kYellow);
            p.Rect(12, 36, 24, 54, kBlack);
            p.Line(40, 29, 58, 29, 2, kSteel);
            break;
        case HouseItemType::CarLockPickGun:
            p.Rect(8, 18, 44, 30, kBlue);
            // This triangle and the next share the edge from (10, 30) to (18, 56) and together
            // form the slanted grip.
            p.Triangle({10, 30}, {22, 30}, {18, 56}, kBlack);
            p.Triangle({8, 52}, {10, 30}, {18, 56}, kBlack);
            p.Line(44, 24, 60, 24, 2, kSteel);
            p.Rect(26, 30, 29, 40, kSteel);
            break;
        case HouseItemType::Crowbar:  // a bent red bar
            // The strokes share their end points, and their round ends close the bends.
            p.Line(10, 56, 44, 14, 5, kRed);
            p.Line(44, 14, 52, 8, 5, kRed);
            p.Line(52, 8, 58, 14, 5, kRed);
            p.Line(10, 56, 4, 56, 4, kSteel);
            break;
        case HouseItemType::FlashLight:
            p.Rect(6, 27, 38, 37, kBlack);
            // Two triangles split the widening head along the line from (36, 27) to (52, 44).
            p.Triangle({36, 27}, {52, 20}, {52, 44}, kBlack);
            p.Triangle({36, 27}, {52, 44}, {36, 37}, kBlack);
            p.Rect(52, 21, 57, 43, kYellow);
            break;
        case HouseItemType::GlassKnife:
            p.Line(6, 50, 34, 30, 7, kBlue);
            p.Line(34, 30, 46, 22, 4, kSteel);
            p.Circle(50, 19, 6, kSteel);
            p.Circle(50, 19, 2, kDark);
            break;
        case HouseItemType::Binoculars:
            p.Rect(8, 20, 26, 52, kBlack);
            p.Rect(38, 20, 56, 52, kBlack);
            p.Rect(26, 26, 38, 38, kDark);
            p.Circle(17, 48, 6, kBlue);
            p.Circle(47, 48, 6, kBlue);
            break;
        case HouseItemType::ClimbingGloves:
            for (int side = 0; side < 2; ++side) {
                const float x = side == 0 ? 4.0f : 34.0f;
                p.Rect(x, 28, x + 24, 50, kOrange);
                for (int f = 0; f < 4; ++f) {
                    // Fingers are 4 pixels wide and 6 apart, so the left glove's start at x = 5,
                    // 11, 17 and 23. The 2-pixel gaps are filled by the outline, which keeps the
                    // fingers apart.
                    p.Rect(x + 1 + 6 * f, 14, x + 5 + 6 * f, 28, kOrange);
                }
                p.Rect(x, 50, x + 24, 58, kBlack);
            }
            break;
        case HouseItemType::HackingLaptop:
            LaptopIcon(p, kGrey, kGlow);
            // These lines of text must follow LaptopIcon, which would otherwise paint its screen
            // over them.
            p.Rect(18, 19, 34, 21, kBlack);
            p.Rect(18, 25, 42, 27, kBlack);
            break;
        case HouseItemType::HackingLaptopPro:
            LaptopIcon(p, kBlack, {255, 70, 55, 255});
            p.Rect(8, 52, 56, 55, kRed);
            break;
        case HouseItemType::HackingPDA:
            p.Line(42, 14, 42, 4, 3, kBlack);
            p.Rect(18, 12, 46, 58, kDark);
            p.Rect(21, 16, 43, 36, kGlow);
            // Three keys 5 pixels wide with 2 between them, at x = 22, 29 and 36.
            for (int i = 0; i < 3; ++i) p.Rect(22.0f + 7 * i, 42, 27.0f + 7 * i, 47, kGrey);
            break;
        case HouseItemType::HackingTools:
            // The ring is centred on the top edge of the case, which then covers its lower half
            // and leaves a carrying handle.
            p.Ring(32, 20, 8, 3, kBlack);
            p.Rect(6, 20, 58, 52, kBlue);
            p.Rect(14, 26, 50, 44, kGreen);
            p.Rect(24, 31, 34, 38, kBlack);
            p.Line(50, 48, 60, 58, 2, kYellow);
            break;
        case HouseItemType::JewelryTools:
            p.Rect(6, 30, 58, 52, kPurple);
            p.Circle(22, 24, 10, kBlack);
            p.Circle(22, 24, 6, kSteel);
            p.Line(36, 22, 56, 14, 3, kSteel);
            break;
        case HouseItemType::MicroCamera:
            p.Rect(18, 18, 46, 46, kDark);
            p.Circle(32, 32, 9, kBlack);
            p.Circle(32, 32, 5, kBlue);
            p.Rect(20, 46, 44, 52, kSteel);
            break;
        case HouseItemType::NightVisionGoggles:
            p.Rect(4, 26, 60, 32, kBlack);
            p.Rect(12, 20, 52, 40, kDark);
            p.Circle(22, 40, 9, kBlack);
            p.Circle(42, 40, 9, kBlack);
            // Radius 6 over the black discs of radius 9 leaves a dark rim of 3 pixels.
            p.Circle(22, 40, 6, kGlow);
            p.Circle(42, 40, 6, kGlow);
            break;
        case HouseItemType::SafecrackingTools:
            p.Rect(6, 18, 42, 32, kOrange);
            p.Rect(12, 32, 24, 54, kBlack);
            p.Rect(42, 21, 48, 29, kBlack);
            p.Line(48, 25, 60, 25, 2, kSteel);
            break;
        case HouseItemType::CarKeySignalCloner:  // a handset with a lit screen and an aerial
            p.Line(42, 22, 50, 4, 3, kSteel);
            p.Rect(20, 20, 44, 58, kBlack);
            p.Circle(32, 28, 3, kRed);
            p.Rect(24, 36, 40, 52, kGlow);
            break;
    }
}

}  // namespace

// Catalogue records and generated sprites both take their names from here, which keeps them
// matching. A value outside the item list gives the bare prefix "item_".
std::string ItemIconName(HouseItemType type) {
    return "item_" + std::string(game::HouseItemTypeName(type));
}

// The name check comes first because Paint ignores unknown values, and the result would then be a
// full-sized transparent picture instead of an empty one.
std::vector<std::uint8_t> DrawItemIcon(HouseItemType type) {
    if (game::HouseItemTypeName(type).empty()) return {};
    IconPainter painter;
    Paint(painter, type);
    return painter.Finish();
}

std::vector<engine::GeneratedSprite> DrawItemIcons() {
    std::vector<engine::GeneratedSprite> icons;
    // Runs through the numeric values from 0 up to and including Telephone. An item numbered above
    // it gets no sprite until this bound is moved, and an unnamed value in between would be added
    // with no pixels.
    for (int value = 0; value <= static_cast<int>(HouseItemType::Telephone); ++value) {
        const auto type = static_cast<HouseItemType>(value);
        icons.push_back({ItemIconName(type), kItemIconSize, kItemIconSize, DrawItemIcon(type)});
    }
    return icons;
}

}  // namespace content
