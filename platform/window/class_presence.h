// Which top-level window classes are alive in other processes of this user.
//
// A process that has a top-level window of a class holds a shared advisory lock on a file named
// after the class in the user's runtime directory, for as long as it has one. FindWindow asks
// the kernel whether an exclusive lock would conflict (without taking one, so two processes
// asking at once never see each other's question). The kernel drops the locks of a process
// that ends, however it ends.
#pragma once

#include <string>

namespace platform::wm {

void AnnounceClass(const std::u16string& className);  // one more window of the class here
void WithdrawClass(const std::u16string& className);  // one fewer
bool ClassAliveElsewhere(const std::u16string& className);

}  // namespace platform::wm
