// Form encoding: the fields of a request and the variables of a reply.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "service/message.h"

namespace tickmark::service {

// Construction and every getter throw a Refusal for what is broken, missing or out of range.
class Form {
public:
    explicit Form(std::string_view body);

    bool has(const std::string& name) const { return fields_.contains(name); }
    const std::string& raw(const std::string& name) const;
    const std::string& lineOrEmpty(const std::string& name) const;
    const std::string& line(const std::string& name) const;
    const std::string& name(const std::string& name) const;  // a name new to the store
    const std::string& prose(const std::string& name) const;
    const std::string& examYear(const std::string& name) const;
    const std::string& key(const std::string& name) const;  // one that a client made up
    std::int64_t integer(const std::string& name, std::int64_t lowest, std::int64_t highest) const;

    int countStartingWith(std::string_view prefix) const;

private:
    std::map<std::string, std::string> fields_;
};

// The path of a request's target, without its query and with its escapes undone.
std::string decodedPath(std::string_view target);

Reply successReply(std::string_view value);
// Adds a variable beside those that the reply has already.
void addVariable(Reply& reply, std::string_view name, std::string_view value);
// `var1`. Each item has its own "%" and "," escaped first, so a comma in a name shifts nothing.
Reply listReply(const std::vector<std::string>& items);
Reply failureReply(Status status, std::string_view reason);

}  // namespace tickmark::service
