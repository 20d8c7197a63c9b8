#include "printing/PdfPack.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// qpdf without its old smart pointer, as its headers ask of new code.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

namespace {

// qpdf's output, straight into the target device.
class DevicePipeline : public Pipeline {
  public:
    explicit DevicePipeline(QIODevice& out) : Pipeline("Numivo PDF", nullptr), out_(out) {}
    void write(unsigned char const* data, size_t len) override
    {
        while (len > 0) {
            const qint64 n = out_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(len));
            if (n <= 0)
                throw std::runtime_error(out_.errorString().toStdString());
            data += n;
            len -= static_cast<size_t>(n);
        }
    }
    void finish() override {}

  private:
    QIODevice& out_;
};

void fail(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
}

} // namespace

// platform::compactPdf(), as the module gives it (see PdfFile.h).
extern "C" Q_DECL_EXPORT bool numivoCompactPdf(const QByteArray& written, const std::vector<int>& pages,
                                               QIODevice& out, QString* why)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("Numivo", written.constData(), static_cast<size_t>(written.size()));
        QPDFPageDocumentHelper doc(pdf);
        const std::vector<QPDFPageObjectHelper> drawn = doc.getAllPages();
        for (int page : pages)
            if (page < 0 || static_cast<size_t>(page) >= drawn.size())
                throw std::logic_error("a page that was not drawn");
        // A page shown again is a new page object with the same content
        // stream and resources: the resources must be an object of their
        // own to be shared rather than written out again.
        for (const QPDFPageObjectHelper& page : drawn) {
            QPDFObjectHandle dict = page.getObjectHandle();
            QPDFObjectHandle resources = dict.getKey("/Resources");
            if (resources.isDictionary() && !resources.isIndirect())
                dict.replaceKey("/Resources", pdf.makeIndirectObject(resources));
        }
        for (const QPDFPageObjectHelper& page : drawn)
            doc.removePage(page);
        std::vector<bool> used(drawn.size(), false);
        for (int page : pages) {
            QPDFObjectHandle dict = drawn[static_cast<size_t>(page)].getObjectHandle();
            if (used[static_cast<size_t>(page)])
                dict = pdf.makeIndirectObject(dict.shallowCopy());
            used[static_cast<size_t>(page)] = true;
            doc.addPage(QPDFPageObjectHelper(dict), false);
        }
        // Play money is printed at its own size: a viewer that fits the
        // page to its paper would change it.
        pdf.getRoot().replaceKey("/ViewerPreferences", QPDFObjectHandle::parse("<< /PrintScaling /None >>"));

        DevicePipeline target(out);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&target);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        writer.setRecompressFlate(true);
        writer.setMinimumPDFVersion("1.6"); // /PrintScaling
        Pl_Flate::setCompressionLevel(9);
        writer.write();
        return true;
    } catch (const std::exception& e) {
        fail(why, QString::fromLocal8Bit(e.what()));
        return false;
    }
}
