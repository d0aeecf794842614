// The school name and user id of the last login: a convenience, so no fault of its database is ever reported.
#pragma once

#include <QString>
#include <optional>

namespace tickmark {

class RememberedLogin {
public:
    struct Names {
        QString school;
        QString userId;
    };

    explicit RememberedLogin(QString directory) : directory_(std::move(directory)) {}

    std::optional<Names> read() const;
    void replace(const Names& names) const;

private:
    QString directory_;
};

}  // namespace tickmark
