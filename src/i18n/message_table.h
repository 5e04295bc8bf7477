// The texts of the messages in each of the 19 languages, by message id (message_id.h). The
// texts are plain: a line break is "\n", and the colour of an error or a notice is the
// renderers' (render/message_html.h), by the message's kind. The web addresses are built from
// the site address the build was configured with.
#pragma once

#include <string>
#include <string_view>

#include "i18n/languages.h"
#include "i18n/message_id.h"

namespace trivelda {

// The text of message `id` in language `language`; an empty text for a language outside the
// list.
std::string_view message(int language, message_id id);

// What the places of a message are filled in with: "{n}" and "{m}" the numbers of equations,
// "{v}" an unknown, "{f}" a factor, "{d}" the index of a determinant as its lines write it
// ("₁" of ∆₁); a place without its text stays empty.
struct message_places {
  std::string_view n;
  std::string_view m;
  std::string_view v;
  std::string_view f;
  std::string_view d;
};

std::string filled_message(int language, message_id id, const message_places& places);
// The text of a message with places: "{v}" filled in with `variable` and "{n}" with `number`.
std::string filled_message(int language, message_id id, std::string_view variable, int number);

}  // namespace trivelda
