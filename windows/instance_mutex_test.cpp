#include "instance_mutex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "module_identity.h"
#include "wide_text.h"

namespace veltra {
namespace {

TEST(InstanceMutexTest, TheFirstInstanceRunsAndASecondSeesItUntilItEnds) {
    std::optional<InstanceMutex> first;
    EXPECT_FALSE(first.emplace().AnotherInstanceRuns());
    EXPECT_TRUE(InstanceMutex().AnotherInstanceRuns());
    first.reset();
    EXPECT_FALSE(InstanceMutex().AnotherInstanceRuns());
}

// An instance of another integrity level (one started elevated) makes the
// mutex so that this one may not open it.
TEST(InstanceMutexTest, AMutexThatRefusesAccessIsHeldByAnotherInstance) {
    SECURITY_DESCRIPTOR noAccess;
    InitializeSecurityDescriptor(&noAccess, SECURITY_DESCRIPTOR_REVISION);
    ACL emptyList;
    InitializeAcl(&emptyList, sizeof emptyList, ACL_REVISION);
    SetSecurityDescriptorDacl(&noAccess, TRUE, &emptyList, FALSE);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &noAccess, FALSE};
    const HANDLE other =
        CreateMutexW(&attributes, FALSE, (L"Local\\" + WideText(kModuleName)).c_str());
    ASSERT_NE(other, nullptr);

    EXPECT_TRUE(InstanceMutex().AnotherInstanceRuns());
    CloseHandle(other);
}

}  // namespace
}  // namespace veltra
