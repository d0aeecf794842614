// What each address of the service does. docs/service.md lists the fields and replies.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "service/error_report.h"
#include "service/form.h"
#include "service/throttle.h"
#include "service/workers.h"

namespace tickmark::service {

// For one thread, on which any number of requests may be under way.
class Endpoints {
public:
    explicit Endpoints(const std::filesystem::path& dataDirectory);

    // Never throws: every failure becomes a reply.
    Task<Reply> answer(const Request& request);

private:
    struct Call {
        Form form;
        std::string tokenHash;
    };
    using Handler = std::function<Task<Reply>(const Call&)>;

    Task<Reply> route(const Request& request);

    Task<Reply> logIn(const Call& call);
    Task<Reply> registerNew(const Call& call);
    Task<Reply> registerExisting(const Call& call);
    Task<Reply> updateProfile(const Call& call);
    // Either registration, for an account whose school and user id it gives.
    Task<std::optional<Reply>> asOwnAccount(const Form& form, const Profile& given);

    // Runs `work` on the store for the student that the call names, if it carries that student's cookie.
    Task<Reply> asStudent(const Call& call, std::function<Reply(Store&, StudentId)> work);
    // The same, if the form has the right school name, user id and password; otherwise gives nothing.
    Task<std::optional<Reply>> withPassword(const Form& form, std::function<Reply(Store&, StudentId)> work);

    ErrorReport errors_;
    std::unordered_map<std::string, Handler> handlers_;  // by path
    Throttle throttle_;
    Workers workers_;
};

}  // namespace tickmark::service
