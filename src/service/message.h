// Requests and replies, reduced to what the endpoints care about.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tickmark::service {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    Unavailable = 503,
};

enum class Method { Get, Post, Other };

struct Request {
    Method method;
    std::string_view target;
    std::string_view body;
    std::string_view loginToken;
};

struct Reply {
    std::string body;
    std::string loginToken;  // when not empty, becomes the client's cookie
    Status status = Status::Ok;
    std::string_view contentType = "application/x-www-form-urlencoded";
    std::string_view allowedMethods;
};

// Thrown for a request that is at fault. The reason goes to the client, so it never quotes a value.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    Status status;
};

}  // namespace tickmark::service
