# SPDX-License-Identifier: GPL-3.0-or-later
# CALC_SANITIZE=address,undefined (for example) builds everything with those
# sanitizers; a fault stops the program instead of being reported and passed over.
if(CALC_SANITIZE)
  add_compile_options(-fsanitize=${CALC_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${CALC_SANITIZE})
endif()
