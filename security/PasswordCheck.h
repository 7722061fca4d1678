#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace nv {

// A password compared with the stored forms of a user's rows on a worker
// thread, from construction on: the digest is slow on purpose, and the caller
// may open files meanwhile. result() waits for the answer, and so does the
// destructor of a check nobody asked.
class PasswordCheck {
public:
    struct Candidate {
        qint64 rowId = 0;
        QString stored;
    };

    PasswordCheck(std::vector<Candidate> candidates, const QString& password);
    ~PasswordCheck();
    PasswordCheck(PasswordCheck&& other) noexcept;
    PasswordCheck& operator=(PasswordCheck&& other) noexcept;

    // The row id of the first candidate whose stored form matches; raises
    // what the comparison raised. Asked once.
    std::optional<qint64> result();

    // The same comparison, made on the calling thread.
    static std::optional<qint64> matching(const std::vector<Candidate>& candidates, const QString& password);

private:
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace nv
