// .xls: the workbook stream out of the compound document through libgsf, its
// cells through our own record reader (readBiffStream). A file that is no
// compound document but starts with a BIFF record is read as the stream itself
// (older Excel wrote its files so).
#include "shared/sheet/Workbook.h"

#include <QFile>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

namespace ostrivo::sheet::detail {

namespace {

// The largest workbook stream read.
constexpr qint64 kMaxStreamBytes = 256LL * 1024 * 1024;

// A GObject reference, released however the reading ends.
template <typename T>
struct Ref {
    T *object = nullptr;
    ~Ref()
    {
        if (object)
            g_object_unref(object);
    }
};

struct GErrorHolder {
    GError *error = nullptr;
    ~GErrorHolder()
    {
        if (error)
            g_error_free(error);
    }
};

const QString kTooLarge = QStringLiteral("Çalışma kitabı çok büyük.");

// "Workbook" (BIFF8) or "Book" (BIFF5), in any case of letters.
GsfInput *workbookStream(GsfInfile *file)
{
    for (const char *name : {"Workbook", "Book"}) {
        const int count = gsf_infile_num_children(file);
        for (int i = 0; i < count; ++i) {
            const char *child = gsf_infile_name_by_index(file, i);
            if (child && QByteArray(child).compare(name, Qt::CaseInsensitive) == 0)
                return gsf_infile_child_by_index(file, i);
        }
    }
    return nullptr;
}

bool readAll(GsfInput *input, QByteArray &bytes)
{
    const gsf_off_t size = gsf_input_size(input);
    if (size < 0 || size > kMaxStreamBytes)
        return false;
    bytes.resize(qsizetype(size));
    return size == 0
           || gsf_input_read(input, size_t(size), reinterpret_cast<guint8 *>(bytes.data()))
                  != nullptr;
}

// A file that is not a compound document: read whole when it starts like a
// workbook stream, so that the record reader names what it is.
SheetData readBareStream(const QString &path, const QLocale &locale, const ReadControl &control)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(QStringLiteral("Dosya açılamadı: %1").arg(file.errorString()));
    if (file.size() > kMaxStreamBytes)
        return unreadable(kTooLarge);
    const QByteArray bytes = file.readAll();
    const bool bof = bytes.size() >= 2 && quint8(bytes[1]) <= 0x08 && quint8(bytes[0]) == 0x09;
    if (!bof)
        return unreadable(
            QStringLiteral("Çalışma kitabı okunamadı: Excel biçiminde değil ya da bozuk."));
    return readBiffStream(bytes, locale, control);
}

} // namespace

SheetData readXls(const QString &path, const QLocale &locale, const ReadControl &control)
{
    gsf_init();
    const QByteArray name = QFile::encodeName(path);
    GErrorHolder error;
    Ref<GsfInput> input{gsf_input_stdio_new(name.constData(), &error.error)};
    if (!input.object)
        return unreadable(QStringLiteral("Dosya açılamadı: %1")
                              .arg(error.error ? QString::fromUtf8(error.error->message)
                                               : QString()));
    Ref<GsfInfile> file{gsf_infile_msole_new(input.object, nullptr)};
    if (!file.object)
        return readBareStream(path, locale, control);
    Ref<GsfInput> stream{workbookStream(file.object)};
    if (!stream.object)
        return unreadable(QStringLiteral(
            "Çalışma kitabı okunamadı: belgenin içinde Excel çalışma kitabı bulunamadı."));
    QByteArray bytes;
    if (!readAll(stream.object, bytes))
        return unreadable(gsf_input_size(stream.object) > kMaxStreamBytes
                              ? kTooLarge
                              : QStringLiteral("Çalışma kitabı okunamadı (bozuk dosya)."));
    return readBiffStream(bytes, locale, control);
}

} // namespace ostrivo::sheet::detail
