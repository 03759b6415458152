#pragma once

// Names of parameterised cases from their `what` text: gtest takes only letters, digits and
// underscores there.

#include <cctype>
#include <string>

namespace testsupport {

struct NameFromWhat {
    template <typename Info> std::string operator()(const Info& info) const {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    }
};

} // namespace testsupport
