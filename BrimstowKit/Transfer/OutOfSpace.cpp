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

// The error nested inside `error`, if it carries one.
bool nestedIsOutOfSpace(const std::exception& error)
{
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    return nested && isOutOfSpace(nested->nested_ptr());
}

} // namespace

bool isOutOfSpace(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const SystemError& failure) {
        return fullDisk(failure.code()) || nestedIsOutOfSpace(failure);
    } catch (const std::system_error& failure) {
        const std::error_code code = failure.code();
        const bool posix = code.category() == std::generic_category() || code.category() == std::system_category();
        return (posix && fullDisk(code.value())) || nestedIsOutOfSpace(failure);
    } catch (const std::nested_exception& wrapper) {
        return isOutOfSpace(wrapper.nested_ptr());
    } catch (...) {
        return false;
    }
}

} // namespace kit
