// A bare HTTP client that shares no code with the service, and can send what no real client would.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace tickmark::service {

using Fields = std::map<std::string, std::string>;

struct Response {
    int status = 0;  // 0 when the connection ended instead
    std::string head;
    std::string body;

    // A variable of the form-encoded body, decoded; empty if there is none.
    std::string operator[](const std::string& name) const;
};

// One connection, which remembers its cookie.
class Client {
public:
    explicit Client(const std::string& address);
    Client(const Client&) = delete;
    ~Client();

    Response post(std::string_view endpoint, const Fields& fields);
    Response postRaw(std::string_view endpoint, std::string_view body);
    // Sends, and leaves the response to be received.
    void sendPost(std::string_view endpoint, std::string_view body);
    void send(std::string_view bytes);
    Response receive();

    std::string cookie;

private:
    bool readMore();

    int socket_;
    std::string received_;
};

std::string formEncoded(const Fields& fields);
Fields identity(const std::string& student);
// A save that gives every skill of the question its maximum.
Fields fullMarks(const std::string& student, const Question& question);

}  // namespace tickmark::service
