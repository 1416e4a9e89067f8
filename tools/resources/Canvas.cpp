/*
 * Paints SVG drawings, discs and rings with Cairo and hands the result over as a Bitmap with
 * straight alpha. Coordinates are points measured from the centre of the picture; the constructor
 * sets up that space, and poses nest inside it. beginPose and endPose bracket a posed drawing and
 * must balance, since they share the context's stack of saved states and groups.
 */
#include "Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace resources {
namespace {

int toPixels(double points, double density) {
    return std::max(1, static_cast<int>(std::lround(points * density)));
}

// Cairo keeps a pixel as premultiplied 0xAARRGGBB.
Pixel straighten(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest: a channel of 64 at alpha 128 gives 16384 /
        // 128 = 128.
        return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Canvas::Canvas(Size size, double density) {
    const int width = toPixels(size.width, density);
    const int height = toPixels(size.height, density);
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    context_.reset(cairo_create(surface_.get()));
    cairo_translate(context_.get(), width / 2.0, height / 2.0);
    // Not simply the density: the picture must end exactly on its last pixel.
    cairo_scale(context_.get(), width / size.width, height / size.height);
}

void Canvas::draw(const Svg& svg, const Pose& pose, const std::string& id) {
    posed(pose, [&] {
        cairo_translate(context_.get(), -svg.size().width / 2, -svg.size().height / 2);
        cairo_matrix_t matrix;
        cairo_get_matrix(context_.get(), &matrix);
        // A mirrored canvas also takes the detour through drawTurned, as its xx or yy is negative.
        const bool upright = matrix.xx > 0 && matrix.yy > 0 && matrix.xy == 0 && matrix.yx == 0;
        if (upright)
            svg.render(context_.get(), id);
        else
            drawTurned(svg, id, std::hypot(matrix.xx, matrix.yx));
    });
}

// librsvg cannot draw translucent elements on a turned canvas, so it draws on an upright one, which is then
// turned.
void Canvas::drawTurned(const Svg& svg, const std::string& id, double density) {
    constexpr double kOversampling = 2;
    Canvas upright(svg.size(), density * kOversampling);
    upright.draw(svg, {}, id);
    cairo_matrix_t pointsToPixels;
    cairo_get_matrix(upright.context_.get(), &pointsToPixels);
    pointsToPixels.x0 = pointsToPixels.y0 = 0;  // Both now measure from the top left.
    const Pattern picture(cairo_pattern_create_for_surface(upright.surface_.get()));
    // A pattern matrix leads from the target's points to the picture's pixels: for a density of 3
    // the picture holds about 6 pixels to the point, so this scales by about 6.
    cairo_pattern_set_matrix(picture.get(), &pointsToPixels);
    cairo_set_source(context_.get(), picture.get());
    cairo_paint(context_.get());
}

void Canvas::stencil(const Svg& svg, Colour colour, const Pose& pose, const std::string& id) {
    cairo_push_group(context_.get());
    draw(svg, pose, id);
    // A mask uses only the alpha of the group, so the drawing's own colours are dropped.
    const Pattern outline(cairo_pop_group(context_.get()));
    setColour(colour);
    cairo_mask(context_.get(), outline.get());
}

void Canvas::disc(const Pose& pose, std::initializer_list<Stop> shading) {
    const Pattern gradient(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    for (const auto& [offset, colour] : shading) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, colour.red, colour.green, colour.blue,
                                          colour.alpha);
    }
    posed(pose, [&] {
        // Cairo ties a pattern to the space in force when it becomes the source, so this must
        // happen inside the pose for the unit gradient to grow with the disc.
        cairo_set_source(context_.get(), gradient.get());
        cairo_arc(context_.get(), 0, 0, 1, 0, kFullTurn);
        cairo_fill(context_.get());
    });
}

void Canvas::ring(double radius, double thickness, Colour colour) {
    setColour(colour);
    cairo_set_line_width(context_.get(), thickness);
    // The stroke lies half on either side of the radius: 28 with a thickness of 20 covers 18 to
    // 38.
    cairo_arc(context_.get(), 0, 0, radius, 0, kFullTurn);
    cairo_stroke(context_.get());
}

Bitmap Canvas::toBitmap() const {
    // A Cairo context keeps its first error, so one check here covers the drawing calls made on it
    // before.
    if (const auto status = cairo_status(context_.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    cairo_surface_t* surface = surface_.get();
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 std::ptrdiff_t{y} *
                                                                     cairo_image_surface_get_stride(surface));
        for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, y) = straighten(row[x]);
    }
    return bitmap;
}

void Canvas::beginPose(const Pose& pose) {
    // A translucent pose is drawn into a group and faded as a whole, so that overlapping shapes do
    // not show through each other.
    if (pose.opacity < 1) cairo_push_group(context_.get());
    cairo_save(context_.get());
    cairo_translate(context_.get(), pose.at.x, pose.at.y);
    cairo_rotate(context_.get(), pose.turns * kFullTurn);
    // Called last, so applied first: the shape is stretched along its own x axis, then turned,
    // then moved.
    cairo_scale(context_.get(), pose.scale * pose.stretch, pose.scale);
}

// Undoes beginPose in reverse order. It needs the same opacity, or a group would stay open or be
// popped without a push.
void Canvas::endPose(const Pose& pose) {
    cairo_restore(context_.get());
    if (pose.opacity >= 1) return;
    cairo_pop_group_to_source(context_.get());
    cairo_paint_with_alpha(context_.get(), pose.opacity);
}

void Canvas::setColour(Colour colour) {
    cairo_set_source_rgba(context_.get(), colour.red, colour.green, colour.blue, colour.alpha);
}

}  // namespace resources
