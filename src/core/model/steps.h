#pragma once

#include <QuorvelPlots/numeric.h>

#include <utility>

namespace quorvel {

/*!
 * \brief Runs the steps of a routine that carries on after a failed step: a step that raises
 *        a library error is abandoned, the routine's fallback runs, and the next step follows.
 *
 * Only QuorvelError is caught; anything else (a programming error, bad_alloc) propagates.
 */
template <typename Fallback> class StepRunner {
public:
    explicit StepRunner(Fallback fallback)
        : m_fallback(std::move(fallback))
    {
    }

    /*! \brief Runs \a step; on a library error runs the fallback. */
    template <typename Step> void operator()(Step &&step)
    {
        try {
            std::forward<Step>(step)();
        } catch (const QuorvelError &) {
            ++m_failures;
            m_fallback();
        }
    }

    /*! \brief Runs \a step and returns its result, or \a otherwise when it fails. */
    template <typename T, typename Step> T value(T otherwise, Step &&step)
    {
        T result = otherwise;
        (*this)([&] { result = std::forward<Step>(step)(); });
        return result;
    }

    /*! \brief How many steps failed so far. */
    int failures() const noexcept { return m_failures; }

private:
    Fallback m_fallback;
    int m_failures = 0;
};

} // namespace quorvel
