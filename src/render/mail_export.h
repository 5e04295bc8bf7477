// Turning a shown result into the plain text of a mail and the mailto: URL that starts it.
#pragma once

#include <string>
#include <string_view>

namespace trivelda {

// The plain-text body: signature appended, entities and tags removed, fraction and
// mixed-number blocks flattened, every line break a CR LF pair.
std::string mail_body(std::string_view result, std::string_view signature1,
                      std::string_view signature2);

// Percent-encoding of a URI component: UTF-8 bytes, with letters, digits and - _ . ! ~ * ' ( )
// left as they are.
std::string percent_encode(std::string_view text);

// "mailto: ?subject=Trivelda&body=" and the encoded body.
std::string mailto_url(std::string_view result, std::string_view signature1,
                       std::string_view signature2);

}  // namespace trivelda
