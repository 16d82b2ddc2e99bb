/*
 * Looks for an error number in a caught exception by rethrowing it to learn its type, then
 * recursing into whatever it wraps until something matches or nothing is nested.
 */
#include "BrimstowKit/Transfer/OutOfSpace.h"

#include "BrimstowKit/Base/SystemError.h"

#include <cerrno>
#include <system_error>

namespace kit {

namespace {

bool fullDisk(int code)
{
    return code == ENOSPC || code == EDQUOT;
}

} // namespace

bool carriesErrorCode(const std::exception_ptr& error, bool (*matches)(int code))
{
    if (!error)
        return false;
    // An exception thrown with std::throw_with_nested keeps its own type as well, so the typed
    // handlers catch it first and must look underneath themselves.
    const auto nestedMatches = [matches](const std::exception& failure) {
        const auto* nested = dynamic_cast<const std::nested_exception*>(&failure);
        return nested && carriesErrorCode(nested->nested_ptr(), matches);
    };
    try {
        std::rethrow_exception(error);
    } catch (const SystemError& failure) {
        return matches(failure.code()) || nestedMatches(failure);
    } catch (const std::system_error& failure) {
        const std::error_code code = failure.code();
        // Values of other categories are not errno numbers and could equal ENOSPC by chance.
        const bool posix = code.category() == std::generic_category() || code.category() == std::system_category();
        return (posix && matches(code.value())) || nestedMatches(failure);
    } catch (const std::nested_exception& wrapper) {
        return carriesErrorCode(wrapper.nested_ptr(), matches);
    } catch (...) {
        return false;
    }
}

bool isOutOfSpace(const std::exception_ptr& error)
{
    return carriesErrorCode(error, fullDisk);
}

} // namespace kit
