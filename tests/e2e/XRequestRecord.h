#pragma once

// The requests one client sends to the X server, as the server itself reports them
// through its RECORD extension to connections of the recorder's own: nothing stands
// between the client and the server, and the client is not slowed.
#include <xcb/record.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QRect>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// One request: its name ("ConfigureWindow"; an extension's as "MIT-SHM 3" with the
// extension's own request number, or its name where known), and whether the server
// answered it with a reply, which the client waits for: a round trip.
struct XRequest {
  std::string name;
  bool replied = false;
  // For a request that puts pixels into a drawable (PutImage, MIT-SHM's PutImage,
  // CopyArea): the drawable and the area written there; none for the others (but
  // ConfigureWindow's area, below).
  std::uint32_t target = 0;
  QRect area;
  // The whole request as it went over the connection, in bytes.
  std::size_t bytes = 0;
  // For ConfigureWindow and SHAPE's requests: the window they change.
  std::uint32_t window = 0;
  // For ConfigureWindow: which of the window's place and size the request
  // sets (XCB_CONFIG_WINDOW_X, _Y, _WIDTH, _HEIGHT) and their values (area).
  std::uint16_t configures = 0;
  // For SHAPE Rectangles and Mask: the kind of the window's shape set
  // (XCB_SHAPE_SK_*), and what it is set to: the rects listed, or the mask's pixmap
  // (source; none removes the shape, and the whole window shows). Either way without
  // rects or pixmap the server has no shape to cut the window's clip by.
  int shapeKind = -1;  // -1 for every other request
  std::size_t shapeRects = 0;
  // That mask's pixmap; for CopyArea, the drawable copied from.
  std::uint32_t source = 0;
  // For MIT-SHM's Attach, AttachFd, CreateSegment, Detach and PutImage: the shared-memory
  // segment, as the client names it to the server (each segment has a name of its own).
  std::uint32_t segment = 0;
  bool ShapeLifted() const { return shapeRects == 0 && source == 0; }
};

// What requests set a window's bounding shape to: lists of rects (an empty one only lifts
// the shape, before it is set again) and bitmaps, with the bytes put into those bitmaps.
struct ShapesSent {
  std::vector<XRequest> lists, masks;
  std::size_t bitmapBytes = 0;
};

inline ShapesSent ShapesSentTo(std::uint32_t window, const std::vector<XRequest>& requests) {
  ShapesSent sent;
  for (const XRequest& r : requests) {
    if (r.window != window || r.shapeKind != XCB_SHAPE_SK_BOUNDING) continue;
    if (r.name == "SHAPE Rectangles" && r.shapeRects > 0) sent.lists.push_back(r);
    if (r.name == "SHAPE Mask" && r.source != 0) sent.masks.push_back(r);
  }
  for (const XRequest& r : requests)
    for (const XRequest& mask : sent.masks)
      if (r.name == "PutImage" && r.target == mask.source) sent.bitmapBytes += r.bytes;
  return sent;
}

class XRequestRecord {
  // What a reply of an enabled context holds (the RECORD protocol's categories).
  enum Category : std::uint8_t { kFromServer = 0, kFromClient = 1, kStartOfData = 4, kEndOfData = 5 };

 public:
  // Records the client that made `resource` (one of its windows) on the display named,
  // or on DISPLAY's; XCB_RECORD_CS_FUTURE_CLIENTS records every client that connects
  // from Start on, their requests one after the other.
  explicit XRequestRecord(std::uint32_t resource, const QByteArray& display = QByteArray()) : resource_(resource) {
    const char* name = display.isEmpty() ? nullptr : display.constData();
    control_ = xcb_connect(name, nullptr);
    data_ = xcb_connect(name, nullptr);
    if (xcb_connection_has_error(control_) || xcb_connection_has_error(data_)) return;
    const xcb_query_extension_reply_t* record = xcb_get_extension_data(control_, &xcb_record_id);
    if (!record || !record->present) return;
    free(xcb_record_query_version_reply(
        control_, xcb_record_query_version(control_, XCB_RECORD_MAJOR_VERSION, XCB_RECORD_MINOR_VERSION), nullptr));
    NameExtensions();
    ok_ = true;
  }
  ~XRequestRecord() {
    if (reader_.joinable()) Stop();
    xcb_disconnect(data_);
    xcb_disconnect(control_);
  }
  XRequestRecord(const XRequestRecord&) = delete;
  XRequestRecord& operator=(const XRequestRecord&) = delete;

  // Whether the display has RECORD and the recorder its connections.
  bool Ok() const { return ok_; }

  // Starts recording; true once the server records (what the client sends from then
  // on is recorded).
  bool Start() {
    if (!ok_ || reader_.joinable()) return false;
    bytes_.clear();
    replied_.clear();
    started_ = false;
    context_ = xcb_generate_id(control_);
    xcb_record_client_spec_t client = resource_;
    xcb_record_range_t range{};
    range.core_requests = {1, 127};
    range.core_replies = {1, 127};
    range.ext_requests = {{128, 255}, {0, 0xffff}};
    range.ext_replies = {{128, 255}, {0, 0xffff}};
    xcb_generic_error_t* error =
        xcb_request_check(control_, xcb_record_create_context_checked(control_, context_, 0, 1, 1, &client, &range));
    if (error) {
      free(error);
      return false;
    }
    const xcb_record_enable_context_cookie_t enabled = xcb_record_enable_context(data_, context_);
    xcb_flush(data_);
    // The server answers an enabled context with a stream of replies to the one request:
    // the start, what it records as it comes, and the end once it is disabled.
    reader_ = std::thread([this, enabled] {
      while (xcb_record_enable_context_reply_t* reply = xcb_record_enable_context_reply(data_, enabled, nullptr)) {
        const std::uint8_t category = reply->category;
        const auto* data = xcb_record_enable_context_data(reply);
        const int length = xcb_record_enable_context_data_length(reply);
        {
          const std::lock_guard<std::mutex> lock(mutex_);
          if (category == kFromClient) bytes_.append(reinterpret_cast<const char*>(data), length);
          // A reply follows the request it answers, before the client's next request.
          if (category == kFromServer) replied_.push_back(bytes_.size());
        }
        free(reply);
        if (category == kStartOfData) started_ = true;
        if (category == kEndOfData) break;
      }
    });
    for (int waited = 0; !started_ && waited < 10000; ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return started_;
  }

  // The requests recorded so far, in order, while the recording goes on.
  std::vector<XRequest> SoFar() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return Parse();
  }

  // Stops recording: the requests the server handled since Start, in order.
  std::vector<XRequest> Stop() {
    if (!reader_.joinable()) return {};
    xcb_record_disable_context(control_, context_);
    xcb_flush(control_);
    reader_.join();
    xcb_record_free_context(control_, context_);
    xcb_flush(control_);
    return Parse();
  }

 private:
  // Request names by major opcode, for the extensions the server has.
  void NameExtensions() {
    xcb_list_extensions_reply_t* list =
        xcb_list_extensions_reply(control_, xcb_list_extensions(control_), nullptr);
    if (!list) return;
    std::vector<std::string> names;
    for (auto it = xcb_list_extensions_names_iterator(list); it.rem; xcb_str_next(&it))
      names.emplace_back(xcb_str_name(it.data), xcb_str_name_length(it.data));
    free(list);
    for (const std::string& name : names) {
      xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
          control_, xcb_query_extension(control_, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
      if (reply && reply->present) extensions_[reply->major_opcode] = name;
      free(reply);
    }
  }

  static const char* CoreName(int opcode) {
    static constexpr const char* kNames[] = {
        nullptr, "CreateWindow", "ChangeWindowAttributes", "GetWindowAttributes", "DestroyWindow",
        "DestroySubwindows", "ChangeSaveSet", "ReparentWindow", "MapWindow", "MapSubwindows", "UnmapWindow",
        "UnmapSubwindows", "ConfigureWindow", "CirculateWindow", "GetGeometry", "QueryTree", "InternAtom",
        "GetAtomName", "ChangeProperty", "DeleteProperty", "GetProperty", "ListProperties", "SetSelectionOwner",
        "GetSelectionOwner", "ConvertSelection", "SendEvent", "GrabPointer", "UngrabPointer", "GrabButton",
        "UngrabButton", "ChangeActivePointerGrab", "GrabKeyboard", "UngrabKeyboard", "GrabKey", "UngrabKey",
        "AllowEvents", "GrabServer", "UngrabServer", "QueryPointer", "GetMotionEvents", "TranslateCoordinates",
        "WarpPointer", "SetInputFocus", "GetInputFocus", "QueryKeymap", "OpenFont", "CloseFont", "QueryFont",
        "QueryTextExtents", "ListFonts", "ListFontsWithInfo", "SetFontPath", "GetFontPath", "CreatePixmap",
        "FreePixmap", "CreateGC", "ChangeGC", "CopyGC", "SetDashes", "SetClipRectangles", "FreeGC", "ClearArea",
        "CopyArea", "CopyPlane", "PolyPoint", "PolyLine", "PolySegment", "PolyRectangle", "PolyArc", "FillPoly",
        "PolyFillRectangle", "PolyFillArc", "PutImage", "GetImage", "PolyText8", "PolyText16", "ImageText8",
        "ImageText16", "CreateColormap", "FreeColormap", "CopyColormapAndFree", "InstallColormap",
        "UninstallColormap", "ListInstalledColormaps", "AllocColor", "AllocNamedColor", "AllocColorCells",
        "AllocColorPlanes", "FreeColors", "StoreColors", "StoreNamedColor", "QueryColors", "LookupColor",
        "CreateCursor", "CreateGlyphCursor", "FreeCursor", "RecolorCursor", "QueryBestSize", "QueryExtension",
        "ListExtensions", "ChangeKeyboardMapping", "GetKeyboardMapping", "ChangeKeyboardControl",
        "GetKeyboardControl", "Bell", "ChangePointerControl", "GetPointerControl", "SetScreenSaver",
        "GetScreenSaver", "ChangeHosts", "ListHosts", "SetAccessControl", "SetCloseDownMode", "KillClient",
        "RotateProperties", "ForceScreenSaver", "SetPointerMapping", "GetPointerMapping", "SetModifierMapping",
        "GetModifierMapping"};
    if (opcode == 127) return "NoOperation";
    return opcode > 0 && opcode < static_cast<int>(std::size(kNames)) ? kNames[opcode] : nullptr;
  }

  // The extensions' requests that the program and Qt send while windows change, and
  // those of the program's watch of a compositing manager's drawing.
  static const char* ExtensionName(const std::string& extension, int minor) {
    static const std::map<std::pair<std::string, int>, const char*> kNames = {
        {{"MIT-SHM", 0}, "QueryVersion"}, {{"MIT-SHM", 1}, "Attach"},        {{"MIT-SHM", 2}, "Detach"},
        {{"MIT-SHM", 3}, "PutImage"},     {{"MIT-SHM", 4}, "GetImage"},      {{"MIT-SHM", 5}, "CreatePixmap"},
        {{"MIT-SHM", 6}, "AttachFd"},     {{"MIT-SHM", 7}, "CreateSegment"}, {{"SHAPE", 0}, "QueryVersion"},
        {{"SHAPE", 1}, "Rectangles"},     {{"SHAPE", 2}, "Mask"},            {{"SHAPE", 3}, "Combine"},
        {{"SHAPE", 4}, "Offset"},         {{"SHAPE", 5}, "QueryExtents"},    {{"SHAPE", 6}, "SelectInput"},
        {{"XFIXES", 0}, "QueryVersion"},  {{"XFIXES", 2}, "SelectSelectionInput"}, {{"DAMAGE", 0}, "QueryVersion"},
        {{"DAMAGE", 1}, "Create"},       {{"DAMAGE", 2}, "Destroy"},        {{"DAMAGE", 3}, "Subtract"}};
    const auto known = kNames.find({extension, minor});
    return known == kNames.end() ? nullptr : known->second;
  }

  // The requests in the bytes recorded, each marked replied where a reply came after
  // it: a request's length is in its second 16-bit word, in 4-byte units, or, where
  // that is 0 (BIG-REQUESTS), in the 32-bit word after it.
  std::vector<XRequest> Parse() const {
    std::vector<XRequest> requests;
    std::size_t at = 0;
    std::size_t reply = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bytes_.data());
    while (at + 4 <= static_cast<std::size_t>(bytes_.size())) {
      const int major = bytes[at];
      const int minor = bytes[at + 1];
      std::uint16_t units16 = 0;
      std::memcpy(&units16, bytes + at + 2, 2);
      std::size_t length = units16 * 4u;
      if (units16 == 0 && at + 8 <= static_cast<std::size_t>(bytes_.size())) {
        std::uint32_t units32 = 0;
        std::memcpy(&units32, bytes + at + 4, 4);
        length = units32 * 4u;
      }
      if (length < 4 || at + length > static_cast<std::size_t>(bytes_.size())) break;
      XRequest request;
      // A big request's arguments stand one word further on.
      const std::size_t arguments = at + (units16 == 0 ? 8 : 4);
      const auto word = [&](std::size_t offset) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes + arguments + offset, 4);
        return value;
      };
      const auto half = [&](std::size_t offset) {
        std::int16_t value = 0;
        std::memcpy(&value, bytes + arguments + offset, 2);
        return static_cast<int>(value);
      };
      request.bytes = length;
      const auto targets = [&](std::size_t drawable, std::size_t x, std::size_t width) {
        request.target = word(drawable);
        request.area = QRect(half(x), half(x + 2), static_cast<std::uint16_t>(half(width)),
                             static_cast<std::uint16_t>(half(width + 2)));
      };
      if (major < 128) {
        const char* name = CoreName(major);
        request.name = name ? name : "core " + std::to_string(major);
        if (request.name == "PutImage") targets(0, 12, 8);
        if (request.name == "CopyArea") {
          targets(4, 16, 20);
          request.source = word(0);
        }
        if (request.name == "ConfigureWindow") {
          request.window = word(0);
          request.configures = static_cast<std::uint16_t>(word(4) & 0xffff);
          // The values follow in the order of their bits: x, y, width, height, ...
          std::size_t value = 8;
          int x = 0, y = 0, w = 0, h = 0;
          for (int bit = 0; bit < 4; ++bit) {
            if (!(request.configures & (1u << bit))) continue;
            if (arguments + value + 4 > at + length) break;
            const int v = static_cast<int>(word(value));
            value += 4;
            (bit == 0 ? x : bit == 1 ? y : bit == 2 ? w : h) = v;
          }
          request.area = QRect(x, y, w, h);
        }
      } else {
        const auto extension = extensions_.find(major);
        const std::string group = extension == extensions_.end() ? "extension " + std::to_string(major)
                                                                 : extension->second;
        const char* name = ExtensionName(group, minor);
        request.name = group + " " + (name ? std::string(name) : std::to_string(minor));
        if (request.name == "MIT-SHM PutImage") {
          targets(0, 20, 16);
          request.segment = word(28);
        }
        if (request.name == "MIT-SHM Attach" || request.name == "MIT-SHM AttachFd" ||
            request.name == "MIT-SHM CreateSegment" || request.name == "MIT-SHM Detach")
          request.segment = word(0);
        // Operation, kind and ordering (or padding) stand before the window, the
        // offsets after it; then the rects, 8 bytes each, or the mask's pixmap.
        if (request.name == "SHAPE Rectangles" || request.name == "SHAPE Mask") {
          request.shapeKind = bytes[arguments + 1];
          request.window = word(4);
          if (request.name == "SHAPE Rectangles")
            request.shapeRects = (at + length - (arguments + 12)) / 8;
          else
            request.source = word(12);
        }
        // The drawable whose drawing the new damage object follows.
        if (request.name == "DAMAGE Create") request.target = word(4);
      }
      at += length;
      while (reply < replied_.size() && replied_[reply] < at) ++reply;
      request.replied = reply < replied_.size() && replied_[reply] == at;
      requests.push_back(request);
    }
    return requests;
  }

  std::uint32_t resource_;
  xcb_connection_t* control_ = nullptr;
  xcb_connection_t* data_ = nullptr;
  bool ok_ = false;
  std::map<int, std::string> extensions_;
  xcb_record_context_t context_ = 0;
  std::thread reader_;
  std::atomic<bool> started_{false};
  std::mutex mutex_;
  QByteArray bytes_;                // the requests recorded, as sent
  std::vector<std::size_t> replied_;  // where in bytes_ a reply came
};

}  // namespace e2e
