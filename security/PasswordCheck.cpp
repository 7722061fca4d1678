#include "security/PasswordCheck.h"

#include "security/PasswordHash.h"

#include <future>

namespace nv {

struct PasswordCheck::State {
    std::future<std::optional<qint64>> answer;
};

PasswordCheck::PasswordCheck(std::vector<Candidate> candidates, const QString& password) : d(std::make_unique<State>())
{
    // No candidate, no digest: the answer is known at once, as before.
    if (candidates.empty()) {
        std::promise<std::optional<qint64>> none;
        none.set_value(std::nullopt);
        d->answer = none.get_future();
        return;
    }
    // Without a thread to spare the comparison runs when the answer is asked.
    d->answer = std::async(std::launch::async | std::launch::deferred,
                           [rows = std::move(candidates), password] { return matching(rows, password); });
}

PasswordCheck::~PasswordCheck() = default;
PasswordCheck::PasswordCheck(PasswordCheck&& other) noexcept = default;
PasswordCheck& PasswordCheck::operator=(PasswordCheck&& other) noexcept = default;

std::optional<qint64> PasswordCheck::result()
{
    return d->answer.get();
}

std::optional<qint64> PasswordCheck::matching(const std::vector<Candidate>& candidates, const QString& password)
{
    for (const Candidate& candidate : candidates)
        if (PasswordHash::verify(password, candidate.stored))
            return candidate.rowId;
    return std::nullopt;
}

}  // namespace nv
