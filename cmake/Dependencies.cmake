# All of these come from the packages in Tools/packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(PugiXml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Plist REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

# Only the header: the library never links a JVM.
find_path(JNI_INCLUDE_DIR jni.h HINTS ENV JAVA_HOME /usr/lib/jvm/default-java PATH_SUFFIXES include REQUIRED)
add_library(JniHeaders INTERFACE)
target_include_directories(JniHeaders SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)

find_file(SUBMARINE_DEFAULT_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
