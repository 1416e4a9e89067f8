/*
 * Loads an SVG through librsvg, and draws all of it or one element on a Cairo context. The
 * constructor does the work that can be done once: it parses the drawing, reads its size and
 * density, and applies the shared stylesheet, so that render finds everything ready. Errors from
 * librsvg pass through check, which turns them into exceptions that name the file.
 */
#include "Svg.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace resources {

Svg::Svg(Path file) : file_(std::move(file)) {
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_file(file_.c_str(), &error));
    // Has to come before the handle is used, because a failed load leaves it null.
    check(error);
    readRootAttributes();
    applySharedStyle();
}

void Svg::render(cairo_t* context, const std::string& id) const {
    const RsvgRectangle viewport{0, 0, size_.width, size_.height};
    const std::string fragment = "#" + id;
    GError* error = nullptr;
    // A null id asks librsvg for the whole drawing; a single element is named with a leading #.
    rsvg_handle_render_layer(handle_.get(), context, id.empty() ? nullptr : fragment.c_str(), &viewport,
                             &error);
    check(error);
}

// librsvg keeps attributes to itself, so the file is read once more as plain XML.
void Svg::readRootAttributes() {
    pugi::xml_document document;
    document.load_file(file_.c_str());
    const auto root = document.document_element();
    size_ = {root.attribute("width").as_double(), root.attribute("height").as_double()};
    density_ = root.attribute("data-density").as_double(kDefaultDensity);
    // Missing attributes read as 0, so a root without a width or height ends here, and so does a
    // file that pugixml could not load. A missing density takes the default instead.
    if (size_.width <= 0 || size_.height <= 0 || density_ <= 0) {
        throw std::runtime_error(file_.string() +
                                 ": width, height and data-density must be positive numbers");
    }
}

void Svg::applySharedStyle() {
    // Two levels up from the drawing: art/parts/drop.svg takes art/style.css. Without that file
    // the drawing keeps its own style.
    const Path styleFile = file_.parent_path().parent_path() / "style.css";
    if (!exists(styleFile)) return;
    const std::string style = readFile(styleFile);
    GError* error = nullptr;
    rsvg_handle_set_stylesheet(handle_.get(), reinterpret_cast<const guint8*>(style.c_str()), style.size(),
                               &error);
    check(error);
}

void Svg::check(GError* error) const {
    // Frees the error on the way out, even when the throw below leaves the function; by then the
    // exception has its own copy of the message.
    const Owned<GError, g_error_free> owned(error);
    if (error) throw std::runtime_error(file_.string() + ": " + error->message);
}

}  // namespace resources
