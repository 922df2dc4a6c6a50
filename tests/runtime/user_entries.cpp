// The user program entries the framework library needs once a subsystem pulls in the worker
// (line input counts the worker's rests); these tests start no program.
void UserSetup() {}
void UserMain() {}
