#include "BrimstowKit/Transfer/OutOfSpace.h"

#include <cerrno>
#include <system_error>

namespace kit {

bool isOutOfSpace(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error& failure) {
        const std::error_code code = failure.code();
        const bool posix = code.category() == std::generic_category() || code.category() == std::system_category();
        if (posix && (code.value() == ENOSPC || code.value() == EDQUOT))
            return true;
        if (const auto* nested = dynamic_cast<const std::nested_exception*>(&failure))
            return isOutOfSpace(nested->nested_ptr());
        return false;
    } catch (const std::nested_exception& wrapper) {
        return isOutOfSpace(wrapper.nested_ptr());
    } catch (...) {
        return false;
    }
}

} // namespace kit
