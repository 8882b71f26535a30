// What every client sent the X server and when the server took it, beside the pointer's
// motions, through the server's RECORD extension: the server's own clock (milliseconds)
// at each request it handled and each pointer event it made. A drag's step reads from it
// how long after the motion each client's requests reached the server, in which order,
// and what kept the server busy meanwhile (the compositing manager's requests among
// them). The recorder's own connections are left out.
//
//   drag_timeline [SECONDS]   records until SIGINT or SIGTERM, or for SECONDS; one line
//                             per request or event on stdout:
//     TIME CLIENT NAME [details]
//   TIME the server's milliseconds; CLIENT the client's resource base (hex; "-" for the
//   pointer); details: ConfigureWindow's window and values, the drawable and area of
//   PutImage, MIT-SHM PutImage and CopyArea, a motion's place on the screen.
#include <xcb/record.h>
#include <xcb/xcb.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

namespace {

std::atomic<bool> stop{false};

// What a reply of an enabled context holds (the RECORD protocol's categories).
enum Category : std::uint8_t { kFromServer = 0, kFromClient = 1, kEndOfData = 5 };

void Stop(int) { stop = true; }

// The core requests a window's drag and paint send, by opcode; others print their number.
const char* CoreName(int opcode) {
  switch (opcode) {
    case 1: return "CreateWindow";
    case 2: return "ChangeWindowAttributes";
    case 3: return "GetWindowAttributes";
    case 8: return "MapWindow";
    case 10: return "UnmapWindow";
    case 12: return "ConfigureWindow";
    case 14: return "GetGeometry";
    case 15: return "QueryTree";
    case 16: return "InternAtom";
    case 18: return "ChangeProperty";
    case 19: return "DeleteProperty";
    case 20: return "GetProperty";
    case 25: return "SendEvent";
    case 38: return "QueryPointer";
    case 40: return "TranslateCoordinates";
    case 43: return "GetInputFocus";
    case 53: return "CreatePixmap";
    case 54: return "FreePixmap";
    case 55: return "CreateGC";
    case 56: return "ChangeGC";
    case 59: return "SetClipRectangles";
    case 60: return "FreeGC";
    case 61: return "ClearArea";
    case 62: return "CopyArea";
    case 72: return "PutImage";
    case 73: return "GetImage";
    case 127: return "NoOperation";
    default: return nullptr;
  }
}

class Timeline {
 public:
  Timeline() : control_(xcb_connect(nullptr, nullptr)), data_(xcb_connect(nullptr, nullptr)) {}
  ~Timeline() {
    xcb_disconnect(data_);
    xcb_disconnect(control_);
  }

  bool Start() {
    if (xcb_connection_has_error(control_) || xcb_connection_has_error(data_)) return Fail("no display");
    const xcb_query_extension_reply_t* record = xcb_get_extension_data(control_, &xcb_record_id);
    if (!record || !record->present) return Fail("the display has no RECORD");
    free(xcb_record_query_version_reply(
        control_, xcb_record_query_version(control_, XCB_RECORD_MAJOR_VERSION, XCB_RECORD_MINOR_VERSION), nullptr));
    NameExtensions();
    own_[xcb_get_setup(control_)->resource_id_base] = true;
    own_[xcb_get_setup(data_)->resource_id_base] = true;
    context_ = xcb_generate_id(control_);
    xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
    xcb_record_range_t range{};
    range.core_requests = {1, 127};
    range.ext_requests = {{128, 255}, {0, 0xffff}};
    range.device_events = {XCB_BUTTON_PRESS, XCB_MOTION_NOTIFY};
    const std::uint8_t headers = XCB_RECORD_H_TYPE_FROM_SERVER_TIME | XCB_RECORD_H_TYPE_FROM_CLIENT_TIME;
    xcb_generic_error_t* error = xcb_request_check(
        control_, xcb_record_create_context_checked(control_, context_, headers, 1, 1, &clients, &range));
    if (error) {
      free(error);
      return Fail("the server refused the recording");
    }
    enabled_ = xcb_record_enable_context(data_, context_);
    xcb_flush(data_);
    return true;
  }

  // Prints what comes until the recording ends.
  void Read() {
    while (xcb_record_enable_context_reply_t* reply = xcb_record_enable_context_reply(data_, enabled_, nullptr)) {
      const std::uint8_t category = reply->category;
      const auto* bytes = xcb_record_enable_context_data(reply);
      const int length = xcb_record_enable_context_data_length(reply);
      if (category == kFromClient && !own_.count(reply->xid_base))
        Requests(reply->xid_base, bytes, static_cast<std::size_t>(length));
      if (category == kFromServer) Events(bytes, static_cast<std::size_t>(length));
      free(reply);
      if (category == kEndOfData) break;
    }
  }

  void End() {
    xcb_record_disable_context(control_, context_);
    xcb_flush(control_);
  }

 private:
  static bool Fail(const char* why) {
    std::fprintf(stderr, "drag_timeline: %s\n", why);
    return false;
  }

  void NameExtensions() {
    xcb_list_extensions_reply_t* list = xcb_list_extensions_reply(control_, xcb_list_extensions(control_), nullptr);
    if (!list) return;
    for (auto it = xcb_list_extensions_names_iterator(list); it.rem; xcb_str_next(&it)) {
      const std::string name(xcb_str_name(it.data), xcb_str_name_length(it.data));
      xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
          control_, xcb_query_extension(control_, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
      if (reply && reply->present) extensions_[reply->major_opcode] = name;
      free(reply);
    }
    free(list);
  }

  static std::uint32_t Word(const std::uint8_t* at) {
    std::uint32_t value = 0;
    std::memcpy(&value, at, 4);
    return value;
  }
  static int Half(const std::uint8_t* at) {
    std::int16_t value = 0;
    std::memcpy(&value, at, 2);
    return value;
  }

  // Each request stands after the server's time it was taken at; its length is in its
  // second 16-bit word (4-byte units), or where that is 0 (BIG-REQUESTS) in the word after.
  void Requests(std::uint32_t client, const std::uint8_t* bytes, std::size_t size) {
    std::size_t at = 0;
    while (at + 8 <= size) {
      const std::uint32_t time = Word(bytes + at);
      const std::uint8_t* request = bytes + at + 4;
      std::size_t length = static_cast<std::size_t>(static_cast<std::uint16_t>(Half(request + 2))) * 4;
      const bool big = length == 0;
      if (big && at + 12 <= size) length = static_cast<std::size_t>(Word(request + 4)) * 4;
      if (length < 4 || at + 4 + length > size) length = size - at - 4;  // cut short: what is there
      const std::uint8_t* arguments = request + (big ? 8 : 4);
      const int major = request[0];
      const int minor = request[1];
      std::string name;
      char details[160] = "";
      if (major < 128) {
        const char* core = CoreName(major);
        name = core ? core : "core " + std::to_string(major);
        if (major == 12) {  // ConfigureWindow: window, mask, values in the order of their bits
          const std::uint16_t mask = static_cast<std::uint16_t>(Word(arguments + 4));
          int n = std::snprintf(details, sizeof details, " window %x", Word(arguments));
          const char* names[] = {"x", "y", "w", "h", "border", "sibling", "stack"};
          std::size_t value = 8;
          for (int bit = 0; bit < 7 && n < static_cast<int>(sizeof details) - 24; ++bit) {
            if (!(mask & (1u << bit)) || value + 4 > length - 4) continue;
            n += std::snprintf(details + n, sizeof details - n, " %s %d", names[bit],
                               static_cast<int>(Word(arguments + value)));
            value += 4;
          }
        }
        if (major == 72)
          std::snprintf(details, sizeof details, " drawable %x %dx%d+%d+%d", Word(arguments), Half(arguments + 8),
                        Half(arguments + 10), Half(arguments + 12), Half(arguments + 14));
        if (major == 62)
          std::snprintf(details, sizeof details, " from %x to %x %dx%d+%d+%d", Word(arguments), Word(arguments + 4),
                        Half(arguments + 20), Half(arguments + 22), Half(arguments + 16), Half(arguments + 18));
      } else {
        const auto known = extensions_.find(major);
        name = (known == extensions_.end() ? "extension " + std::to_string(major) : known->second) + " " +
               std::to_string(minor);
        if (known != extensions_.end() && known->second == "MIT-SHM" && minor == 3)
          std::snprintf(details, sizeof details, " (PutImage) drawable %x %dx%d+%d+%d", Word(arguments),
                        Half(arguments + 16), Half(arguments + 18), Half(arguments + 20), Half(arguments + 22));
      }
      std::printf("%u %x %s%s %zu\n", time, client, name.c_str(), details, length);
      at += 4 + length;
    }
  }

  // The pointer's events, each after the server's time: 32 bytes, the place on the
  // screen at bytes 20 and 22.
  static void Events(const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t at = 0; at + 36 <= size; at += 36) {
      const std::uint8_t* event = bytes + at + 4;
      const int type = event[0] & 0x7f;
      const char* name = type == XCB_MOTION_NOTIFY ? "motion" : type == XCB_BUTTON_PRESS ? "press" : "release";
      std::printf("%u - %s %d,%d\n", Word(bytes + at), name, Half(event + 20), Half(event + 22));
    }
  }

  xcb_connection_t* control_;
  xcb_connection_t* data_;
  std::map<std::uint32_t, bool> own_;
  std::map<int, std::string> extensions_;
  xcb_record_context_t context_ = 0;
  xcb_record_enable_context_cookie_t enabled_{};
};

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  Timeline timeline;
  if (!timeline.Start()) return 1;
  std::thread reader([&timeline] { timeline.Read(); });
  for (int tenths = 0; !stop && (seconds <= 0 || tenths < seconds * 10); ++tenths)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  timeline.End();
  reader.join();
  std::fflush(stdout);
  return 0;
}
