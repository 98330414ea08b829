#pragma once

#include "body/PLYRM_BaseDriver.hpp"

#include "host/Base_Allocator.hpp"

#include <boost/functional/hash.hpp>
#include <boost/unordered_map.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace morvi {
namespace internal {

// Element keyword to the driver that reads that element's records.
using PLYRM_DriverTable = boost::unordered_map<
    std::string, std::shared_ptr<PLYRM_BaseDriver>, boost::hash<std::string>, std::equal_to<std::string>,
    Base_Allocator<std::pair<const std::string, std::shared_ptr<PLYRM_BaseDriver>>>>;

} // namespace internal
} // namespace morvi
