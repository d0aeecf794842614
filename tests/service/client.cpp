/*
 * Speaks just enough HTTP/1.1 over one blocking loopback socket to test the service. A post is
 * formatted with the current cookie and sent, and receive() then collects bytes in received_ until
 * a whole response is there. Raw bytes and bodies go out unaltered, so a test can send malformed
 * ones.
 */
#include "client.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cctype>

namespace tickmark::service {
namespace {

// The byte is unsigned because std::isalnum is undefined for negative values. A space becomes %20,
// and ë becomes %C3%AB.
std::string escaped(std::string_view text) {
    std::string result;
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '.') {
            result += static_cast<char>(byte);
        } else {
            result += fmt::format("%{:02X}", byte);
        }
    }
    return result;
}

// Without the opening the result is empty. Without the closing it is the rest of the text, since
// the count worked out from npos is huge and substr cuts it to what there is.
std::string between(const std::string& text, const std::string& opening, char closing) {
    const auto found = text.find(opening);
    if (found == std::string::npos) return "";
    const auto start = found + opening.size();
    return text.substr(start, text.find(closing, start) - start);
}

}  // namespace

// The added '&' lets the first variable match like the others, and a name match only as a whole.
std::string Response::operator[](const std::string& name) const {
    std::string value = between('&' + body, '&' + name + '=', '&');
    // The search resumes after the decoded character, so "%2541" gives "%41" and is not decoded
    // twice.
    for (auto at = value.find('%'); at != std::string::npos; at = value.find('%', at + 1))
        value.replace(at, 3, 1, static_cast<char>(std::stoi(value.substr(at + 1, 2), nullptr, 16)));
    return value;
}

// A failure to connect shows as a response of status 0.
Client::Client(const std::string& address) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Only the port, after the last colon, is taken from the address; the host is always loopback.
    const sockaddr_in server{.sin_family = AF_INET,
                             .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1))),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server);
}

Client::~Client() {
    close(socket_);
}

Response Client::post(std::string_view endpoint, const Fields& fields) {
    return postRaw(endpoint, formEncoded(fields));
}

Response Client::postRaw(std::string_view endpoint, std::string_view body) {
    sendPost(endpoint, body);
    return receive();
}

void Client::sendPost(std::string_view endpoint, std::string_view body) {
    send(
        fmt::format("POST /maths/Exam%20Units/{} HTTP/1.1\r\nHost: localhost\r\nCookie: proxy=1; {}\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                    escaped(endpoint), cookie, body.size(), body));
}

void Client::send(std::string_view bytes) {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

Response Client::receive() {
    constexpr std::string_view blankLine = "\r\n\r\n";
    while (received_.find(blankLine) == std::string::npos) {
        if (!readMore()) return {};
    }
    const std::string head = received_.substr(0, received_.find(blankLine) + blankLine.size());
    // The response must have a Content-Length: std::stoul throws on the empty string that
    // between() gives without one.
    const std::size_t length = std::stoul(between(head, "Content-Length: ", '\r'));
    while (received_.size() < head.size() + length) {
        if (!readMore()) return {};
    }
    const Response response{std::stoi(between(head, " ", ' ')), head, received_.substr(head.size(), length)};
    // Bytes beyond this response stay for the next call.
    received_.erase(0, head.size() + length);
    // Keeps the name=value pair and drops the attributes after ';'. A response that sets no cookie
    // leaves the old one in place.
    if (const std::string given = between(head, "Set-Cookie: ", ';'); !given.empty()) cookie = given;
    return response;
}

bool Client::readMore() {
    std::array<char, 4096> bytes;
    const ssize_t count = recv(socket_, bytes.data(), bytes.size(), 0);
    if (count > 0) received_.append(bytes.data(), count);
    return count > 0;
}

std::string formEncoded(const Fields& fields) {
    std::string body;
    // Variables come out in the map's order, by name, and only values are escaped, so names must
    // need no escaping.
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + name + '=' + escaped(value);
    return body;
}

Fields identity(const std::string& student) {
    return {{"gamerid", student}, {"school", "2"}};
}

Fields fullMarks(const std::string& student, const Question& question) {
    Fields fields = identity(student);
    for (const int skill : questionSkills(question))
        fields["skill" + std::to_string(skill)] = std::to_string(maximumMarks(*question.unit, skill));
    return fields;
}

}  // namespace tickmark::service
