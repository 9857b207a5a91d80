/*
 * Checks that a fiber and its resumer, switching inside their catch blocks, each rethrow their own
 * exception with a bare throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Editor/Fiber.h"

namespace {

TEST(Fiber, EachSideKeepsItsOwnExceptionAcrossSwitches) {
    Fiber fiber([&] {
        try {
            throw std::range_error("inside");
        } catch (...) {
            fiber.Suspend();
            throw;
        }
    });
    try {
        throw std::domain_error("outside");
    } catch (...) {
        fiber.Resume();
        EXPECT_THROW(throw, std::domain_error);
    }
    // Resumes after Suspend(); the exception that leaves the fiber's function comes out of
    // Resume().
    EXPECT_THROW(fiber.Resume(), std::range_error);
    EXPECT_TRUE(fiber.IsFinished());
}

}  // namespace
