# Writes OUTPUT from TEMPLATE with each @NAME@ replaced by the value given as
# -DNAME=VALUE (a value may span lines), for the texts the packaging writes
# once the program is built.
#
#   cmake -DTEMPLATE=FILE -DOUTPUT=FILE [-DNAME=VALUE...] -P cmake/fill-template.cmake
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
