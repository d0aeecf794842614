/*
 * Sends the service requests it must refuse, checks the status and body of each answer, and then
 * counts rows. Faulty forms go through the fixture's logged-in client, so that the fault and not a
 * missing login decides the answer; malformed HTTP goes out as raw bytes. Rows are counted in the
 * SQLite file itself, because a refusal that still stored something would look right from outside.
 */
#include "fixture.h"

namespace tickmark::service {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class BadInput : public ServiceTest {
protected:
    // The request only labels a failure, and is cut to 100 bytes because one case carries a
    // million bytes of filler.
    static void expectRefusal(const Response& response, int status, std::string_view request) {
        EXPECT_EQ(response.status, status) << request.substr(0, 100);
        EXPECT_EQ(response["success"], "false") << request.substr(0, 100);
    }
    int rowsIn(const std::string& table) {
        return openDatabase(data.path).execAndGet("SELECT count(*) FROM " + table).getInt();
    }
};

TEST_F(BadInput, AFaultySaveStoresNothing) {
    // This question's skills are 5, out of 1, and 6, out of 2.
    for (const char* body : {
             "",
             "school=2&skill5=1&skill6=2",
             "gamerid=1&skill5=1&skill6=2",
             "gamerid=1&school=2&skill5=1",
             "gamerid=one&school=2&skill5=1&skill6=2",
             "gamerid=18446744073709551617&school=2&skill5=1&skill6=2",
             "gamerid=1&school=x&skill5=1&skill6=2",
             "gamerid=1&school=2&skill5=1&skill6=3",
             "gamerid=1&school=2&skill5=1&skill6=-1",
             "gamerid=1&school=2&skill5=1&skill6=1.5",
             "gamerid=1&school=2&skill5=1&skill6=",
             "gamerid=1&school=2&skill5=1&skill6=2&skill7=0",
             "gamerid=1&school=2&skill5=1&skill6=2&skill6=1",
             "gamerid=1&school=2&skill5=1&skill6=2&note=%G1",
             "gamerid=1&school=2&skill5=1&skill6=2&note=%4",
             "gamerid=1&school=2&skill5=1&skill6=2&note=%",
             "gamerid=1&school=2&skill5=1&skill6=2&note",
         })
        expectRefusal(client->postRaw("edithigherunit1table3.php", body), 400, body);
    EXPECT_EQ(rowsIn("unit_records"), 0);
}

TEST_F(BadInput, FaultyTextStoresNothing) {
    // The third userid is built with its length, 3, because a plain literal would end at the NUL
    // and leave only "a".
    const Fields faults[]{{{"userid", ""}},
                          {{"userid", std::string(201, 'x')}},
                          {{"userid", std::string("a\0b", 3)}},
                          {{"schoolname", "\xC3\x28"}},
                          {{"classname", "10\nB"}},
                          {{"examyear", "soon"}},
                          {{"passwordid", ""}}};
    for (const Fields& fault : faults) {
        // The userid becomes bob first, since ada with her own password would be logged in; the
        // fault goes on last so that it can replace bob too.
        const Fields fields = with(with(ada, {{"userid", "bob"}}), fault);
        expectRefusal(client->post("addclassuser2.php", fields), 400, formEncoded(fault));
    }
    EXPECT_EQ(rowsIn("students"), 1);

    std::string longest;
    // 5000 emoji are 20000 bytes of UTF-8. That many pass and one more character is refused, so
    // the single row counted below is the longest text.
    for (int count = 0; count < 5000; ++count) longest += "🙂";
    const auto suggest = [&](const std::string& text) {
        return client->post("logsuggestion.php", with(identity(student), {{"suggestion", text}})).status;
    };
    EXPECT_EQ(suggest(""), 400);
    EXPECT_EQ(suggest(longest + "!"), 400);
    EXPECT_EQ(suggest(longest), 200);
    EXPECT_EQ(rowsIn("suggestions"), 1);
}

TEST_F(BadInput, FaultyHttpIsAnsweredAndTheServiceGoesOn) {
    // Begins after the method and ends with the request line's own line break, so that each case
    // can add its method and headers.
    const std::string login = "/maths/Exam%20Units/checkclassuser3.php HTTP/1.1\r\n";
    const std::pair<std::string, int> cases[]{
        {"POST /maths/Exam%20Units/edithigherunit1table18.php HTTP/1.1\r\n\r\n", 404},
        {"GET /maths/Exam%20Units/../../tickmark.db HTTP/1.1\r\n\r\n", 404},
        {"GET " + login + "\r\n", 405},
        {"DELETE /maths/Exam%20Units/Teacher%20Support.html HTTP/1.1\r\n\r\n", 405},
        {"GET /%zz HTTP/1.1\r\n\r\n", 400},
        {"\x16\x03\x01 not HTTP at all\r\n\r\n", 400},
        {"POST " + login + "Content-Length: -1\r\n\r\n", 400},
        {"POST " + login + "Content-Length: 1000000\r\n\r\n" + std::string(1000000, 'x'), 413},
        {"POST " + login + "Transfer-Encoding: chunked\r\n\r\n20000\r\n" + std::string(0x20000, 'x'), 413},
        {"POST " + login + "Cookie: " + std::string(100000, 'x') + "\r\n\r\n", 413},
    };
    for (const auto& [request, status] : cases) {
        // Each case has its own connection, as the unread rest of a refused request could
        // otherwise run into the next.
        Client stranger(server->address());
        stranger.send(request);
        expectRefusal(stranger.receive(), status, request);
    }
    client->send("GET /maths/Exam%20Units/Teacher%20Support.html HTTP/1.1\r\n\r\n");
    const Response page = client->receive();
    EXPECT_THAT(page.head, HasSubstr("text/html"));
    EXPECT_THAT(page.body, HasSubstr("support for teachers"));
}

TEST_F(BadInput, IdleAndHalfSentConnectionsAreDropped) {
    restart(100ms);
    for (const char* beginning : {"", "POST /maths", "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nab"}) {
        Client idler(server->address());
        idler.send(beginning);
        // Status 0 means that the connection ended without a response. The client sets no timeout,
        // so a connection that was never dropped would hang the test here instead of failing it.
        EXPECT_EQ(idler.receive().status, 0);
    }
}

}  // namespace
}  // namespace tickmark::service
