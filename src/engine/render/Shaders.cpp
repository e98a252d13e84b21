/*
 * Supplies the GLSL text of five programs, each a vertex and a fragment string whose out and in
 * variables must match by name and type. The mesh pair changes its code with the SHADING and
 * CRACKS macros. Meshes and quads apply the same fog formula, so both fade alike with distance.
 * The sky, shadow and stretch vertex stages build their corners from gl_VertexID alone, so they
 * rely on the draw call's vertex count and primitive type.
 */
#include "engine/render/Shaders.h"

namespace engine::render::shaders {

// GLSL accepts #version only at the very start, so any #define must be inserted after that line.
// ES fragment shaders have no default float precision and would not compile without the second
// line.
#define INKCART_GLSL_HEADER "#version 300 es\nprecision highp float;\nprecision highp int;\n"

// SHADING needs a value in both mesh stages, because GLSL ES does not read an undefined name in
// #if as zero. The waves use world position after the model matrix, so neighbouring water
// instances join without a seam. The water normal holds the negated x and z slopes of the two
// sines: changing an amplitude or frequency means changing it too.
const char* const kMeshVertex = INKCART_GLSL_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aParams;
uniform mat4 uViewProjection;
uniform float uTime;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec4 vColor;
out vec4 vEmission;
out vec4 vParams;
out float vCrest;

void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // The cofactor matrix is the inverse transpose up to the determinant's sign: it keeps normals
  // right under non-uniform and mirroring scales.
  mat3 m = mat3(model);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vec3 normal = cofactor * aNormal * sign(dot(m[0], cross(m[1], m[2])));
  vCrest = 0.0;
#if SHADING == 2
  float a = world.x * 0.55 + uTime * 1.3;
  float b = world.z * 0.8 - uTime * 0.9 + world.x * 0.2;
  world.y += sin(a) * 0.18 + sin(b) * 0.12;
  normal = vec3(-cos(a) * 0.55 * 0.18 - cos(b) * 0.2 * 0.12, 1.0, -cos(b) * 0.8 * 0.12);
  vCrest = sin(a) * 0.5 + sin(b) * 0.5;
#endif
  vWorld = world.xyz;
  vNormal = normal;
  vLocal = aPosition;
  vColor = aColor * aTint;
  vEmission = aEmission;
  vParams = aParams;
  gl_Position = uViewProjection * world;
}
)";

// Fog takes a reciprocal to avoid a division per pixel: with start 20 and end 60, uFog is (20,
// 0.025, 1) and a point 40 away gets 0.5. The 1e-8 floor keeps inversesqrt finite at the camera
// itself. Emission comes after lighting, so it glows in shade, and fog comes last, so it covers
// glow and flash too. Cracks follow vLocal and therefore stay fixed to a moving piece.
const char* const kMeshFragment = INKCART_GLSL_HEADER R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec4 vColor;
in vec4 vEmission;
in vec4 vParams;
in float vCrest;
uniform vec3 uCameraPosition;
uniform vec3 uToLight;  // unit length, toward the key light
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, 1 / (end - start), on
uniform int uCracksOn;
out vec4 fragColor;

float Cracks(vec3 p, float amount) {
  float lines = abs(sin(p.x * 9.0 + sin(p.y * 7.0) * 1.8 + p.z * 3.0));
  lines = min(lines, abs(sin(p.y * 11.0 - sin(p.z * 6.0 + p.x * 2.0) * 2.2)));
  return 1.0 - smoothstep(0.0, 0.12 * amount, lines) * step(0.001, amount);
}

void main() {
  // One square root serves both the view direction and the fog's distance.
  vec3 toCamera = uCameraPosition - vWorld;
  float distance2 = max(dot(toCamera, toCamera), 1e-8);
  float inverseDistance = inversesqrt(distance2);
  vec3 base = vColor.rgb;
#if SHADING == 1
  vec3 color = base;
#else
  // A soft wrap-around key light, a sky-to-ground ambient, a faint sheen and rim: the toy look. The
  // powers are products: the software GL's pow costs a logarithm and an exponential at every pixel.
  vec3 toEye = toCamera * inverseDistance;
  vec3 n = normalize(vNormal);
  float diffuse = smoothstep(-0.25, 1.0, dot(n, uToLight));
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 color = base * (ambient + uLightColor * diffuse * 0.7);
  float s = max(dot(n, normalize(uToLight + toEye)), 0.0);
  float s2 = s * s;
  float s4 = s2 * s2;
  float s8 = s4 * s4;
#if SHADING == 2
  float s32 = (s8 * s8) * (s8 * s8);
  color += uLightColor * (s32 * s32) * 0.8;  // to the 64th
#else
  color += uLightColor * (s8 * s8 * s8) * 0.12;  // to the 24th
#endif
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  float rim = edge * edge * edge;
  color += uAmbientSky * rim * 0.18;
#if SHADING == 2
  color = mix(color, uSkyHorizon, rim * 0.6);
  color = mix(color, vec3(1.0), smoothstep(0.55, 0.95, vCrest) * 0.35);
#endif
#endif
#ifdef CRACKS
  if (uCracksOn == 1 && vParams.x > 0.0) color *= mix(1.0, 0.35, Cracks(vLocal, vParams.x));
#endif
  color += vEmission.rgb;
  color = mix(color, vec3(1.0), clamp(vEmission.a, 0.0, 1.0));
  if (uFog.z > 0.5) {
    float f = clamp((distance2 * inverseDistance - uFog.x) * uFog.y, 0.0, 1.0);
    color = mix(color, uFogColor, f);
  }
  fragColor = vec4(color, vColor.a);
}
)";

// Three vertices give (-1,-1), (3,-1) and (-1,3), one triangle covering the screen. Depth lands
// exactly on the far plane, so a strict less-than test against a buffer cleared to 1 would reject
// it. vRay stays unnormalised because normalising at the corners would bend the interpolation.
const char* const kSkyVertex = INKCART_GLSL_HEADER R"(
uniform mat4 uInverseViewProjection;
out vec2 vScreen;
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vScreen = p;
  // The view ray is linear across the screen, so it is worked out at the corners only.
  vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Orthographic rays are all parallel and would give one flat colour, so height comes from the
// screen instead: -0.4 at the bottom edge, 0.8 at the top, with the horizon a third of the way
// below the centre.
const char* const kSkyFragment = INKCART_GLSL_HEADER R"(
in vec2 vScreen;
in vec3 vRay;
uniform int uOrthographic;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  float h = uOrthographic == 1 ? vScreen.y * 0.6 + 0.2 : normalize(vRay).y;
  vec3 color = h > 0.0 ? mix(uHorizon, uTop, pow(smoothstep(0.0, 0.7, h), 0.8))
                       : mix(uHorizon, uBottom, smoothstep(0.0, -0.3, h));
  fragColor = vec4(color, 1.0);
}
)";

// Vertices 0 to 3 come out in triangle strip order. A centre of (2, 0, 3) with radius 0.5 spans x
// 1.5 to 2.5 and z 2.5 to 3.5, at the centre's own height.
const char* const kShadowVertex = INKCART_GLSL_HEADER R"(
layout(location = 0) in vec4 aCentreRadius;
layout(location = 1) in float aStrength;
uniform mat4 uViewProjection;
out vec2 vOffset;
out float vStrength;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vOffset = corner;
  vStrength = aStrength;
  vec3 world = aCentreRadius.xyz + vec3(corner.x, 0.0, corner.y) * aCentreRadius.w;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Alpha reaches zero at r = 1, which hides the square's corners, but only with blending on. At r =
// 0.625 it is half of vStrength.
const char* const kShadowFragment = INKCART_GLSL_HEADER R"(
in vec2 vOffset;
in float vStrength;
out vec4 fragColor;
void main() {
  float r = length(vOffset);
  fragColor = vec4(0.08, 0.1, 0.22, vStrength * (1.0 - smoothstep(0.25, 1.0, r)));
}
)";

// Positions are already in world space, with no model matrix, so quads must be turned to the
// camera before upload.
const char* const kQuadVertex = INKCART_GLSL_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Discarded pixels leave depth untouched as well as colour. Fog changes only rgb, so a distant
// sprite keeps its transparency.
const char* const kQuadFragment = INKCART_GLSL_HEADER R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform int uMode;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, 1 / (end - start), on
out vec4 fragColor;
void main() {
  vec4 color = vColor;
  if (uMode == 1) color *= texture(uTexture, vUv);
  if (uMode == 2) color.a *= 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
  if (color.a < 0.004) discard;
  if (uFog.z > 0.5) {
    float f = clamp((length(vWorld - uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    color.rgb = mix(color.rgb, uFogColor, f);
  }
  fragColor = color;
}
)";

// The corners' uv of (0,0), (2,0) and (0,2) run exactly from 0 to 1 across the visible part.
const char* const kStretchVertex = INKCART_GLSL_HEADER R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is copied as well, so with blending on it would affect the result.
const char* const kStretchFragment = INKCART_GLSL_HEADER R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

#undef INKCART_GLSL_HEADER

}  // namespace engine::render::shaders
