#include "web/url.h"

#include <gtest/gtest.h>

#include "platform/page_encoding.h"

namespace web {
namespace {

struct Case {
  const char* name;
  const char* input;
  const char* expected;
};

std::string read(std::string_view input, std::string_view base, const char* charset = "utf-8") {
  const std::optional<Url> page = parseUrl(base);
  const std::string contentType = std::string("text/html; charset=") + charset;
  const std::optional<Url> url =
      parseUrl(input, page ? &*page : nullptr, platform::pageEncoding("", contentType).encoding);
  if (!url) return "none";
  const std::optional<Url> again = parseUrl(url->href());
  EXPECT_EQ(again ? again->href() : "none", url->href());
  EXPECT_EQ(url->withoutFragment(), url->href().substr(0, url->href().find('#')));
  return url->href();
}

TEST(Url, IsMadeOfALinkAndItsPage) {
  const Case cases[] = {
      {"neighbour", "b.html?x=1#top", "http://h.test:81/d/e/b.html?x=1#top"},
      {"itself", "", "http://h.test:81/d/e/page?q"},
      {"a place in itself", "#top", "http://h.test:81/d/e/page?q#top"},
      {"another query", "?", "http://h.test:81/d/e/page?"},
      {"folder", "./", "http://h.test:81/d/e/"},
      {"climbs past the root", "../../../../x/", "http://h.test:81/x/"},
      {"dots in the middle and at the end", "x/./y//../z/..", "http://h.test:81/d/e/x/y/"},
      {"encoded dots", "%2e%2E/.%2e/x", "http://h.test:81/x"},
      {"three dots", ".../x", "http://h.test:81/d/e/.../x"},
      {"dots in a query", "x?../y", "http://h.test:81/d/e/x?../y"},
      {"backslashes, in a path alone", R"(\x\y?\z)", R"(http://h.test:81/x/y?\z)"},
      {"same scheme without slashes", "http:x", "http://h.test:81/d/e/x"},
      {"other scheme without slashes", "https:x", "https://x/"},
      {"same scheme", "//other.test", "http://other.test/"},
      {"too many slashes", "\\/\\///other.test/x", "http://other.test/x"},
      {"blanks and line ends", " \x01\n h\nttp:\t//h.test/a b\r\n/c ", "http://h.test/a%20b/c"},
      {"a colon in a name", "./a:b", "http://h.test:81/d/e/a:b"},
      {"what is encoded stays so", "%7Ea%2fb%zz", "http://h.test:81/d/e/%7Ea%2fb%zz"},
      {"what browsers encode", R"("<>`{}^|'[]?"<>`{}^|'#"<>`{}^|')",
       "http://h.test:81/d/e/%22%3C%3E%60%7B%7D%5E|'[]?%22%3C%3E`{}^|%27#%22%3C%3E%60{}^|'"},
      {"no UTF-8", "\xFF\xC3\n\xA9", "http://h.test:81/d/e/%EF%BF%BD%EF%BF%BD%EF%BF%BD"},
      {"a byte-order mark", "\xEF\xBB\xBF\xFF", "http://h.test:81/d/e/%EF%BB%BF%EF%BF%BD"},
      {"mail", "MailTo:A@b.test?x y", "mailto:A@b.test?x%20y"},
      {"drive", "file:///C|/a/../..", "file:///C:/"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(read(each.input, "http://h.test:81/d/e/page?q#f"), each.expected);
  }
  EXPECT_EQ(read("x", "mailto:a@b.test"), "none");
  EXPECT_EQ(read("#x", "mailto:a@b.test"), "mailto:a@b.test#x");
  EXPECT_EQ(read("/x", ""), "none");
  EXPECT_EQ(read("..//x", "app:/a/b"), "app:/.//x");
}

TEST(Url, HasOneFormOfAHost) {
  const Case cases[] = {
      {"case", "HTTP://WWW.H.test", "http://www.h.test/"},
      {"the scheme's port", "https://h.test:0443/", "https://h.test/"},
      {"another port", "http://h.test:443/", "http://h.test:443/"},
      {"empty port", "http://h.test:/", "http://h.test/"},
      {"port too large", "http://h.test:65536/", "none"},
      {"no port", "http://h.test:8o/", "none"},
      {"user", "http://a@b:c:d@h.test", "http://a%40b:c%3Ad@h.test/"},
      {"user alone", "http://a@/", "none"},
      {"no host", "http://", "none"},
      {"blank", "http://h test/", "none"},
      {"encoded", "http://%68.test%2e/", "http://h.test./"},
      {"encoded slash", "http://h%2Ftest/", "none"},
      {"other script",
       "http://B\xC3\xBC"
       "cher.test",
       "http://xn--bcher-kva.test/"},
      {"sharp s, as large as it gets", "http://\xE1\xBA\x9E.test", "http://xn--zca.test/"},
      {"looks like a slash", "http://h\xE2\x84\x80.test", "none"},
      {"hyphens", "http://-a--\xC3\xBC-.test", "http://xn---a----nva.test/"},
      {"other way round", "http://h\xE2\x80\xAE.test", "none"},
      {"label that means nothing", "http://XN--a.test", "http://xn--a.test/"},
      {"numbers", "http://0x7F.1", "http://127.0.0.1/"},
      {"octal", "http://0300.0250.1.011.", "http://192.168.1.9/"},
      {"number too large", "http://1.2.3.256", "none"},
      {"five numbers", "http://1.2.3.4.5", "none"},
      {"name that starts like a number", "http://1.2.3.4a", "http://1.2.3.4a/"},
      {"IPv6", "http://[0:0:1:0::0:0]:80", "http://[0:0:1::]/"},
      {"IPv6 with two gaps", "http://[1:0:0:2:0:0:3:4]", "http://[1::2:0:0:3:4]/"},
      {"IPv6 with IPv4", "http://[::FFFF:192.0.2.10]", "http://[::ffff:c000:20a]/"},
      {"IPv6 of nine pieces", "http://[1:2:3:4:5:6:7:8:9]", "none"},
      {"IPv6 with a gap for nothing", "http://[1:2:3:4::5:6:7:8]", "none"},
      {"IPv6 left open", "http://[::1", "none"},
      {"hosts of unknown schemes stay", "x://H%41:80/..", "x://H%41:80/"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(read(each.input, ""), each.expected);
  }
}

TEST(Url, HasItsQueryAloneInThePagesEncoding) {
  struct EncodedCase {
    const char* charset;
    const char* input;
    const char* query;
  };
  const EncodedCase cases[] = {
      {"iso-8859-1", "\xE2\x82\xAC\xC5\x81&", "%80%26%23321%3B&"},
      {"iso-8859-16", "\xC8\x99", "%BA"},
      {"utf-16le", "\xC3\xA9", "%C3%A9"},
      {"gb2312", "\xE2\x82\xAC\xE4\xB8\xAD\xF0\x9F\x98\x80", "%80%D6%D0%26%23128512%3B"},
      {"gb18030", "\xE4\xB8\xAD\xF0\x9F\x98\x80", "%D6%D0%949%FC6"},
      {"big5", "\xE4\xB8\xAD\xC3\x8A\xCC\x84", "%A4%A4%26%23202%3B%26%23772%3B"},
      {"shift_jis", "\xE3\x82\xBD'\x7F\xC2\xA5\xE2\x88\x92", "%83\\%27%7F\\%81|"},
      {"euc-jp", "\xE3\x82\xBD\xE4\xB8\x82", "%A5%BD%26%2319970%3B"},
      {"iso-2022-jp", "\xE3\x82\xBD\xF0\x9F\x98\x80\xE3\x82\xBD\x1B",
       "%1B$B%=%1B(B%26%23128512%3B%1B$B%=%1B(B%26%2365533%3B"},
      {"euc-kr", "\xEA\xB0\x80\xC2\x9F\xEE\x80\x80", "%B0%A1%26%23159%3B%26%2357344%3B"},
  };
  for (const EncodedCase& each : cases) {
    SCOPED_TRACE(each.charset);
    const std::string page = std::string("http://h.test/\xC3\xA9?") + each.input + "#\xC3\xA9";
    EXPECT_EQ(read(page, "", each.charset), std::string("http://h.test/%C3%A9?") + each.query + "#%C3%A9");
  }
  EXPECT_EQ(read("ws://h.test/?\xC3\xA9", "", "iso-8859-1"), "ws://h.test/?%C3%A9");
}

}  // namespace
}  // namespace web
