// The new-account form of the registration screen, filled in as Ada of Hill School would.
#pragma once

#include "support/driver.h"

namespace tickmark {

inline void fillInNewAccount(Driver& driver, const QString& password = "engine") {
    driver.click("nocirclering");
    driver.fill("school", "Hill School");
    driver.fill("userid", "Ada");
    driver.fill("passwordid", password);
    driver.fill("classname", "11B");
    driver.fill("examyear", "2027");
}

}  // namespace tickmark
