/*
 * Checks the loader that opens a shared library by its soname and fills a struct of function
 * pointers through a resolver. It returns the same struct on later calls, and gives null with an
 * error naming the library or the symbol that could not be found.
 */
#include "shared/sys/LateLibrary.h"

#include <gtest/gtest.h>

namespace ostrivo {
namespace {

using Cosine = double (*)(double);

struct MathApi {
    Cosine cosine = nullptr;
};

// Fills the one field of MathApi with libm's cos.
void resolveCosine(LateLibrary &library, MathApi &api)
{
    library.resolve("cos", api.cosine);
}

struct BrokenApi {
    Cosine cosine = nullptr;
    Cosine missing = nullptr;
};

// The second symbol is one that libm does not export, so the whole struct must be refused.
void resolveWithMissing(LateLibrary &library, BrokenApi &api)
{
    library.resolve("cos", api.cosine);
    library.resolve("ostrivo_no_such_function", api.missing);
}

TEST(LateLibrary, OpensByItsSonameAndResolvesOnce)
{
    QString error;
    const MathApi *api = lateApi<MathApi, resolveCosine>("libm.so.6", &error);
    ASSERT_NE(api, nullptr) << error.toStdString();
    EXPECT_DOUBLE_EQ(api->cosine(0.0), 1.0);
    // A second call, with no error text asked for, returns the same pointer as the first.
    EXPECT_EQ((lateApi<MathApi, resolveCosine>("libm.so.6", nullptr)), api);
}

TEST(LateLibrary, NamesTheLibraryOrTheFunctionItCouldNotFind)
{
    LateLibrary absent(QStringLiteral("libostrivo-absent.so.1"));
    Cosine cosine = nullptr;
    EXPECT_FALSE(absent.resolve("cos", cosine));
    EXPECT_TRUE(absent.error().contains(QStringLiteral("libostrivo-absent.so.1")))
        << absent.error().toStdString();

    QString error;
    EXPECT_EQ((lateApi<BrokenApi, resolveWithMissing>("libm.so.6", &error)), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("ostrivo_no_such_function"))) << error.toStdString();
}

} // namespace
} // namespace ostrivo
