// The receipt of a transaction, the cash report of a day and the payroll
// export file.
#include "app/FrmMenu.h"

#include "export/FrmArquivoExportacaoFolhaPagamento.h"
#include "reports/cash/FrmEmiRelatorioCaixaPorData.h"
#include "reports/receipts/FrmEmiComprovanteVendaEstorno.h"

void TFrmMenu::RelatriodeCaixaporData1Click()
{
    if (!m_site)
        return;
    auto* dialog = new TFrmEmiRelatorioCaixaPorData(*m_site, m_session, this);
    dialog->exec();
}

void TFrmMenu::ComprovanteVendaEstorno1Click()
{
    if (!m_site)
        return;
    auto* dialog = new TFrmEmiComprovanteVendaEstorno(*m_site, m_session, this);
    dialog->exec();
}

void TFrmMenu::ArquivodeExportaoparaFolhadePagamento1Click()
{
    if (!m_site)
        return;
    auto* dialog = new TFrmArquivoExportacaoFolhaPagamento(*m_site, m_session, this);
    dialog->exec();
}
