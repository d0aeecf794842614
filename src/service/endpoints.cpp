#include "service/endpoints.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <iostream>
#include <limits>

#include "service/secrets.h"
#include "service/text.h"

namespace tickmark::service {
namespace {

namespace asio = boost::asio;

constexpr std::string_view folder = "/maths/Exam Units/";
constexpr std::string_view supportPagePath = "/maths/Exam Units/Teacher Support.html";
constexpr std::string_view supportPage =
#include "teacher_support.inc"
    ;

// Stands for the password in a profile. It can be nobody's password, because of its control characters.
constexpr std::string_view unchangedPassword = "\1hidden\1";

// Student ids are unique across schools, so the code is checked and handed back but selects nothing.
std::int64_t schoolCode(const Form& form) {
    return form.integer("school", 1, 2);
}

Profile profileFrom(const Form& form, const std::string& examYearField) {
    return {form.line("schoolname"), form.line("classname"), form.line("userid"),
            form.examYear(examYearField)};
}

// A name new to the store may hold no invisible characters. One that it holds already may keep them.
void requireNames(const Profile& profile, const Profile& stored = {}) {
    const auto require = [](const std::string& name, const std::string& before, const char* field) {
        if (name != before && !isName(name))
            throw Refusal(Status::BadRequest, std::string("unacceptable ") + field);
    };
    require(profile.schoolName, stored.schoolName, "schoolname");
    require(profile.className, stored.className, "classname");
    require(profile.userId, stored.userId, "userid");
}

std::vector<int> marksFrom(const Form& form, const Question& question) {
    std::vector<int> marks;
    for (const int skill : questionSkills(question)) {
        const auto mark =
            form.integer("skill" + std::to_string(skill), 0, maximumMarks(*question.unit, skill));
        marks.push_back(static_cast<int>(mark));
    }
    if (form.countStartingWith("skill") != std::ssize(marks))
        throw Refusal(Status::BadRequest, "a skill belongs to another question");
    return marks;
}

// The key that the application made once for a write, and sends again with each repeat of it. The suggestion
// of the earlier release gave it another name.
std::optional<std::string> writeKey(const Form& form) {
    for (const char* name : {"writekey", "suggestionkey"}) {
        if (form.has(name)) return form.key(name);
    }
    return std::nullopt;
}

static_assert(writeLifetime >= loginLifetime, "a repeat could come through a login that outlives its key");

bool succeeded(const Reply& reply) {
    return reply.body == successReply("true").body;
}

using StudentWork = std::function<Reply(Store&, StudentId, const Form&)>;

// A write that carries a key is done once. Its repeat, from a network that sent it again or a student who
// pressed again, is answered as it was and changes nothing, even after a newer write.
StudentWork once(StudentWork work) {
    return [work](Store& store, StudentId student, const Form& form) {
        const auto key = writeKey(form);
        if (key && store.hasWrite(student, *key)) return successReply("true");
        Reply reply = work(store, student, form);
        if (key && succeeded(reply)) store.addWrite(student, *key);
        return reply;
    };
}

Reply withNewLogin(Store& store, StudentId student, Reply reply) {
    reply.loginToken = newLoginToken();
    store.addLogin(student, hashLoginToken(reply.loginToken), loginLifetime);
    return reply;
}

Reply registered(Store& store, StudentId student) {
    return withNewLogin(store, student, successReply(std::to_string(student)));
}

Reply wrongMethod(std::string_view allowedMethods) {
    Reply reply = failureReply(Status::MethodNotAllowed, "wrong method");
    reply.allowedMethods = allowedMethods;
    return reply;
}

// The revision comes beside the list, which a client of an earlier release reads as it always has.
Reply fetchProfile(Store& store, StudentId student, const Form&) {
    const Profile profile = store.profile(student);
    Reply reply = listReply({profile.schoolName, profile.className, profile.userId, profile.examYear,
                             std::string(unchangedPassword)});
    reply.body += "&revision=" + std::to_string(store.revision(student));
    return reply;
}

Reply logSuggestion(Store& store, StudentId student, const Form& form) {
    store.addSuggestion(student, form.prose("suggestion"));
    return successReply("true");
}

Reply fetchProgress(const Unit* unit, Store& store, StudentId student, const Form&) {
    const UnitRecord record = store.record(student, *unit);
    return listReply({std::to_string(record.resumeNumber()), std::to_string(record.savedCount())});
}

Reply fetchSkills(const Unit* unit, Store& store, StudentId student, const Form&) {
    const UnitRecord record = store.record(student, *unit);
    std::vector<std::string> marks;
    for (const int mark : record.bestMarks) marks.push_back(std::to_string(mark));
    return listReply(marks);
}

Reply saveMarks(const Question* question, Store& store, StudentId student, const Form& form) {
    UnitRecord record = store.record(student, *question->unit);
    record.save(*question, marksFrom(form, *question));
    store.setRecord(student, *question->unit, record);
    return successReply("true");
}

}  // namespace

Endpoints::Endpoints(const std::filesystem::path& dataDirectory)
    : errors_(std::cerr), workers_(dataDirectory) {
    const auto add = [this](std::string_view name, Handler handler) {
        handlers_.emplace(std::string(folder).append(name), std::move(handler));
    };
    const auto addForStudent = [&](std::string_view name, StudentWork work) {
        add(name, [this, work](const Call& call) {
            return asStudent(
                call, [&](Store& store, StudentId student) { return work(store, student, call.form); });
        });
    };

    add("checkclassuser3.php", std::bind_front(&Endpoints::logIn, this));
    add("addclassuser2.php", std::bind_front(&Endpoints::registerNew, this));
    add("addclassuser3.php", std::bind_front(&Endpoints::registerExisting, this));
    add("editprofileupdate2b.php", std::bind_front(&Endpoints::updateProfile, this));
    addForStudent("editprofile1c.php", fetchProfile);
    addForStudent("logsuggestion.php", once(logSuggestion));
    for (const Unit& unit : allUnits()) {
        addForStudent(unit.progressEndpoint, std::bind_front(fetchProgress, &unit));
        addForStudent(unit.skillListEndpoint, std::bind_front(fetchSkills, &unit));
        addForStudent(unit.introSkillListEndpoint, std::bind_front(fetchSkills, &unit));
        // A save keeps each skill's best and moves practice on only from its own question, so its repeat
        // already changes nothing and is answered as it was. Keeping its key as well would halve how many
        // saves a second the service can make durable, for no difference that anyone could see.
        for (const Question& question : unit.questions)
            addForStudent(saveEndpoint(question), std::bind_front(saveMarks, &question));
    }
}

Task<Reply> Endpoints::answer(const Request& request) {
    try {
        co_return co_await route(request);
    } catch (const Refusal& refusal) {
        co_return failureReply(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        errors_.report(std::string("tickmark-service: a request failed: ") + error.what());
        co_return failureReply(Status::Unavailable, "the service cannot do that just now");
    }
}

Task<Reply> Endpoints::route(const Request& request) {
    const std::string path = decodedPath(request.target);
    if (path == supportPagePath) {
        if (request.method != Method::Get) co_return wrongMethod("GET, HEAD");
        co_return Reply{.body = std::string(supportPage), .contentType = "text/html; charset=utf-8"};
    }
    const auto handler = handlers_.find(path);
    if (handler == handlers_.end()) throw Refusal(Status::NotFound, "no such address");
    if (request.method != Method::Post) co_return wrongMethod("POST");

    const Call call{Form(request.body), hashLoginToken(request.loginToken)};
    schoolCode(call.form);
    co_return co_await handler->second(call);
}

Task<Reply> Endpoints::logIn(const Call& call) {
    const std::string school = std::to_string(schoolCode(call.form));
    const auto reply = co_await withPassword(call.form, [&](Store& store, StudentId student) {
        return withNewLogin(store, student, listReply({"0", school, std::to_string(student)}));
    });
    const Reply refused = listReply({"1", school, "0"});
    co_return reply.value_or(refused);
}

Task<Reply> Endpoints::registerNew(const Call& call) {
    const Profile profile = profileFrom(call.form, "examyear");
    requireNames(profile);
    const std::string& password = call.form.line("passwordid");
    const auto key = writeKey(call.form);
    std::optional<Reply> reply;
    bool taken = false;
    co_await workers_.withStore(
        [&](Store& store) { taken = store.credentials(profile.schoolName, profile.userId).has_value(); });
    if (!taken) {
        const std::string passwordHash = co_await workers_.hash(password);
        co_await workers_.withStore([&](Store& store) {
            if (const auto student = store.addStudent(profile, passwordHash)) {
                if (key) store.addWrite(*student, *key);
                reply = registered(store, *student);
            }
        });
        if (reply) co_return *reply;
    }
    // The user id is taken. Only its account's password makes this registration that account's own, and a
    // wrong one is refused as any taken user id is, even when too many wrong ones are already waiting.
    try {
        reply = co_await asOwnAccount(call.form, profile);
    } catch (const Refusal& refusal) {
        if (refusal.status != Status::TooManyRequests) throw;
    }
    co_return reply.value_or(successReply("false"));
}

Task<Reply> Endpoints::registerExisting(const Call& call) {
    const Profile given{.className = call.form.name("classname")};
    const auto reply = co_await asOwnAccount(call.form, given);
    co_return reply.value_or(successReply("false"));
}

Task<std::optional<Reply>> Endpoints::asOwnAccount(const Form& form, const Profile& given) {
    const auto key = writeKey(form);
    // Whichever window sends it, with whatever key, it logs its student in. An account that the school made
    // takes the first class and exam year that arrive for it; one that arrives later, perhaps after a try
    // that the student gave up on, changes nothing, and the reply says what stands.
    co_return co_await withPassword(form, [&](Store& store, StudentId student) {
        Profile profile = store.profile(student);
        const Profile stored = profile;
        for (auto field : {&Profile::className, &Profile::examYear}) {
            if ((profile.*field).empty()) profile.*field = given.*field;
        }
        if (profile != stored && !(key && store.hasWrite(student, *key))) {
            store.setProfile(student, profile);
            if (key) store.addWrite(student, *key);
        } else {
            profile = stored;
        }
        Reply reply = registered(store, student);
        addVariable(reply, "classname", profile.className);
        addVariable(reply, "examyear", profile.examYear);
        return reply;
    });
}

Task<Reply> Endpoints::updateProfile(const Call& call) {
    // A stranger is turned away before any hashing is spent on them.
    co_await asStudent(call, [](Store&, StudentId) { return Reply(); });

    const Profile profile = profileFrom(call.form, "yearnow");
    // The revision that the change was made from. A change that names none is applied as it comes.
    std::optional<Revision> madeFrom;
    if (call.form.has("revision"))
        madeFrom = call.form.integer("revision", 0, std::numeric_limits<Revision>::max());
    std::optional<std::string> passwordHash;
    if (call.form.raw("passwordid") != unchangedPassword) {
        const std::string& password = call.form.line("passwordid");
        passwordHash = co_await workers_.hash(password);
    }
    const StudentWork change = [&](Store& store, StudentId student, const Form&) {
        const Profile stored = store.profile(student);
        requireNames(profile, stored);
        // A change that arrives after a newer one is refused, unless it asks for what is stored already.
        if (madeFrom && *madeFrom != store.revision(student)) {
            if (profile == stored && !passwordHash) return successReply("true");
            throw Refusal(Status::Conflict, "the profile has changed since that revision");
        }
        if (!store.setProfile(student, profile)) return successReply("false");
        if (passwordHash) store.setPassword(student, *passwordHash, call.tokenHash);
        return successReply("true");
    };
    co_return co_await asStudent(
        call, [&](Store& store, StudentId student) { return once(change)(store, student, call.form); });
}

Task<Reply> Endpoints::asStudent(const Call& call, std::function<Reply(Store&, StudentId)> work) {
    const StudentId student = call.form.integer("gamerid", 0, std::numeric_limits<StudentId>::max());
    Reply reply;
    co_await workers_.withStore([&](Store& store) {
        if (!store.isLoggedIn(student, call.tokenHash)) throw Refusal(Status::Unauthorized, "not logged in");
        reply = work(store, student);
    });
    co_return reply;
}

Task<std::optional<Reply>> Endpoints::withPassword(const Form& form,
                                                   std::function<Reply(Store&, StudentId)> work) {
    const std::string& schoolName = form.lineOrEmpty("schoolname");
    const std::string& userId = form.line("userid");
    const std::string& password = form.line("passwordid");

    // An unknown user id is refused after the same work as a wrong password, so that the time of the refusal
    // does not tell which user ids are taken.
    std::optional<Credentials> account;
    co_await workers_.withStore([&](Store& store) { account = store.credentials(schoolName, userId); });
    if (!account) {
        co_await workers_.matchNobody(password);
        co_return std::nullopt;
    }

    const auto turn = throttle_.book(account->student, Throttle::Clock::now());
    if (!turn) throw Refusal(Status::TooManyRequests, "too many wrong passwords");
    asio::steady_timer timer(co_await asio::this_coro::executor, *turn);
    co_await timer.async_wait(asio::use_awaitable);

    const bool right = co_await workers_.matches(account->passwordHash, password);
    if (!right) co_return std::nullopt;
    throttle_.forgive(account->student);

    std::optional<Reply> reply;
    co_await workers_.withStore([&](Store& store) {
        // The password may have been changed while the old one was being checked.
        if (store.credentials(schoolName, userId) == account) reply = work(store, account->student);
    });
    co_return reply;
}

}  // namespace tickmark::service
