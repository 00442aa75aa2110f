#include "ui/libicons.h"

#include "core/libfiles.h"
#include "core/libhtml.h"
#include "core/libtext.h"
#include "ui/BCControls.h"
#include "ui/libimages.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace ordavo {

namespace {

const char* const IconFiles[IconCount] = {
    "msg_info.png", "msg_question.png", "msg_error.png", "msg_warning.png", "icon_search.png",
    "icon_search_low.png", "icon_add.png", "icon_add_low.png", "icon_edit.png", "icon_edit_low.png",
    "icon_delete.png", "icon_delete_low.png", "icon_action.png", "icon_action_low.png", "icon_alert.png",
    "icon_whatsapp_low.png", "icon_first.png", "icon_last.png", "icon_previous.png", "icon_next.png",
    "icon_zoomplus.png", "icon_zoomminus.png", "icon_print.png", "icon_2copies.png", "icon_mail.png",
    "icon_whatsapp.png", "icon_copy.png", "icon_ok.png", "icon_cancel.png", "icon_chart.png",
    "icon_save.png", "icon_close.png", "icon_erase.png", "icon_menuitem.png", "icon_wait.png",
    "icon_calculator.png", "icon_libra.png", "icon_keyboard.png", "icon_lock.png", "icon_recicle.png",
    "icon_internet.png", "icon_erase_low.png", "icon_save_low.png", "icon_back.png", "icon_start.png",
    "icon_stop.png", "icon_buy.png", "icon_finance.png", "icon_pay.png", "icon_propertie.png",
    "icon_comanda_blue.png", "icon_comanda_green.png", "icon_comanda_yellow.png", "icon_comanda_orange.png",
    "icon_comanda_red.png", "icon_comanda_purple.png", "icon_edit_addtable.png", "icon_edit_addcol.png",
    "icon_edit_delcol.png", "icon_edit_addrow.png", "icon_edit_delrow.png", "icon_edit_hyperlink.png",
    "icon_edit_addimage.png", "icon_edit_textbox.png", "icon_edit_left.png", "icon_edit_center.png",
    "icon_edit_right.png", "icon_edit_justify.png", "icon_edit_bold.png", "icon_edit_italic.png",
    "icon_new.png", "icon_open.png", "icon_saveas.png", "icon_edit_copy.png", "icon_edit_cut.png",
    "icon_edit_paste.png", "icon_edit_selectall.png", "icon_edit_bullet.png", "icon_edit_paragraph.png",
    "icon_edit_font.png", "icon_edit_underline.png", "icon_open_low.png", "icon_edit_expand.png",
    "icon_edit_colapse.png", "button_customer.png", "button_finance.png", "button_fiscal.png",
    "button_product.png", "button_sale.png", "button_statistic.png", "button_employee.png",
    "button_hollyday.png", "button_pointrecord.png", "button_bankhour.png", "button_propertie.png",
    "button_delivery.png", "button_service.png", "button_contract.png", "button_monthly.png",
    "button_visit.png", "button_freightage.png", "button_busline.png", "button_rent.png",
    "button_vehicle.png", "button_vehicleexpenses.png", "button_stock.png", "button_registerhour.png",
    "button_party.png", "window_login_big.png", "window_noimage_big.png", "window_ponto.png", "logo_pix.png",
    "pdvAbreCaixa.png", "pdvAbreComanda.png", "pdvAgrupa.png", "pdvAjusta.png", "pdvAltera.png",
    "pdvBloqueia.png", "pdvCancela.png", "pdvCliente.png", "pdvComanda.png", "pdvEntrega.png",
    "pdvFinanceiro.png", "pdvFiscal.png", "pdvFuncao.png", "pdvFuncionario.png", "pdvGaveta.png",
    "pdvKit.png", "pdvPizza.png", "pdvPrint.png", "pdvPreco.png", "pdvRetaguarda.png", "pdvSair.png",
    "pdvTef.png", "pdvTransfereProduto.png", "pdvVenda.png", "pdvVoltar.png", "pdvProdutoCateg.png",
    "pdvProdutoItem.png", "pdvAviso.png", "", "checkout_barcode.png", "checkout_cancelaitem.png",
    "checkout_cancelavenda.png", "checkout_cpf.png", "checkout_finaliza.png", "checkout_confirm.png",
    "checkout_back.png", "checkout_cancel.png", "checkout_barcode.svg", "checkout_touchscreen.svg",
    "checkout_box.svg", "checkout_invoice.svg", "checkout_scanbarcode.svg", "checkout_balanca.svg",
    "checkout_menutef.svg",
};

} // namespace

QString IconFileName(int index)
{
    try {
        const QString folder = FileDirImagens();
        if (index < 0 || index >= IconCount) return folder;
        return folder + QString::fromLatin1(IconFiles[index]);
    } catch (...) {
        return QString();
    }
}

void LoadIconFile(QObject* control, const QString& path, int size)
{
    try {
        if (!control || !QFileInfo(path).isFile()) return;
        if (auto* viewer = qobject_cast<TBCSVGViewer*>(control)) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) viewer->SetSVGString(QString::fromUtf8(f.readAll()));
            return;
        }
        QImage picture(path);
        if (picture.isNull()) return;
        if (size > 0) ImageResize(picture, size, 0);
        const QPixmap pixmap = QPixmap::fromImage(picture);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setIcon(QIcon(pixmap));
            button->setIconSize(pixmap.size());
        }
        if (auto* image = qobject_cast<QLabel*>(control)) image->setPixmap(QPixmap(path));
        if (auto* item = qobject_cast<QAction*>(control)) item->setIcon(QIcon(pixmap));
    } catch (...) {
    }
}

void SetIcon(QObject* control, int index, int size)
{
    try {
        LoadIconFile(control, IconFileName(index), size);
    } catch (...) {
    }
}

void SetSvgFillColor(QObject* control, const QColor& colour)
{
    try {
        auto* viewer = qobject_cast<TBCSVGViewer*>(control);
        if (!viewer) return;
        QString s = viewer->SVGString();
        const qsizetype at = s.indexOf(QLatin1String("fill=\""));
        if (at < 0) return;
        const QString oldText = s.mid(at, 14);
        const QString newText = QStringLiteral("fill=\"") + HtmColorToHtm(colour) + u'"';
        s.replace(s.indexOf(oldText), oldText.size(), newText);
        viewer->SetSVGString(s);
    } catch (...) {
    }
}

} // namespace ordavo
