find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Test)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(gmp REQUIRED IMPORTED_TARGET gmpxx)

find_package(GTest REQUIRED)
find_package(X11 REQUIRED)
